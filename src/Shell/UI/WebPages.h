// The two web pages that the start-up and menu screens open in the browser. Their addresses are settings of the
// project's configuration, not of the code.
#pragma once

namespace eng {
class App;
}

void openPrivacyPolicy(eng::App& app);
void openStorePage(eng::App& app);
