/*
 * Replaces a non-empty secret with four asterisks, hiding its length too.
 */
#include "Services/Attribution.h"

namespace services {

std::string masked(std::string_view secret) { return secret.empty() ? std::string() : std::string("****"); }

}  // namespace services
