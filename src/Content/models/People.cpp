/*
 * Dresses the game's people: each builder fills a Look with colours, clothes and proportions and
 * hands it to person() together with a set of animation states. Most looks start from base() and
 * then change only what sets that character apart, while the sheriff fills his own. Where a kind
 * has variants, the number counts from 1 and is first wrapped into range, because the colour
 * tables and the choices after it rely on that. The builders share nothing but the constant
 * palettes, so they can be called in any order.
 */
#include "Content/models/People.h"

#include "Content/animations/PeopleAnimations.h"
#include "Content/models/PeopleFigure.h"
#include "Engine/scene/World.h"

namespace game::people {

using namespace eng;

namespace {

constexpr Color hex(unsigned c) { return Color::hex(c); }

// Skins, from light to dark, and a few hair colours.
constexpr Color kSkins[] = {hex(0xF1C7A5), hex(0xE0AC7E), hex(0xC68A5E), hex(0x9A6440), hex(0x6E4529)};
// Brown is the hair base() gives everyone; the others are set over it by the looks that need them.
constexpr Color kBrown = hex(0x4A3020), kBlond = hex(0xE2C068), kBlackHair = hex(0x1F1A18), kGrey = hex(0xC9C9C9),
                kRedHair = hex(0xA4452A);

// The common starting look. Shirt and sleeves are separate fields, as are hat and accent, so a
// caller that recolours only one of a pair leaves the other white or red. Hat style, hair style,
// face, extras and scale are not touched here and keep the defaults of Look itself.
Look base(const char* name, Color skin) {
    Look l;
    l.name = name;
    l.skin = skin;
    l.hair = kBrown;
    l.shirt = l.sleeves = hex(0xF2F2F2);
    l.legs = hex(0x3C4A66);
    l.shoes = hex(0x2A2A2E);
    l.belt = hex(0x2A2A2E);
    l.hat = l.accent = hex(0xE5484D);
    return l;
}

// Both the call cut and the arrest cut place this same officer, so a change of uniform here shows
// in each of them.
Look officerLook() {
    Look l = base("Officer", kSkins[1]);
    l.shirt = l.sleeves = hex(0x3566B8);
    l.legs = hex(0x1B2A4A);
    l.shoes = l.belt = hex(0x15171C);
    l.hat = hex(0x1B2A4A);
    l.accent = hex(0x1B2A4A);
    l.hatStyle = Hat::PoliceCap;
    l.extras = kBadge | kTie | kEpaulettes | kHolster;
    l.shortSleeves = true;
    l.shoulders = 1.04f;
    return l;
}

// Expects a number already wrapped by walker(). The default case is variant 8, but it also catches
// every number without a case of its own, so a new variant needs its case here as well as a higher
// kWalkerVariants.
Look walkerLook(int variant) {
    switch (variant) {
        case 1: {  // a man in a suit
            Look l = base("Walker1", kSkins[2]);
            l.shirt = l.sleeves = l.legs = hex(0x4A5568);
            l.accent = hex(0xC0392B);
            l.hair = kBlackHair;
            l.extras = kTie;
            return l;
        }
        case 2: {  // a woman in a dress
            Look l = base("Walker2", kSkins[0]);
            l.shirt = l.sleeves = l.legs = hex(0xE86A92);
            l.hair = kBlond;
            l.hairStyle = Hair::Long;
            l.shortSleeves = true;
            l.skirt = true;
            l.shoulders = 0.92f;
            l.shoes = hex(0xB03A5B);
            return l;
        }
        case 3: {  // a young woman in jeans with a bag
            Look l = base("Walker3", kSkins[3]);
            l.shirt = l.sleeves = hex(0xF4D35E);
            l.legs = hex(0x3D5A98);
            l.hair = kBlackHair;
            l.hairStyle = Hair::Ponytail;
            l.accent = hex(0x8E5A3C);
            l.extras = kBag;
            l.shortSleeves = true;
            l.shoulders = 0.92f;
            l.shoes = hex(0xF2F2F2);
            return l;
        }
        case 4: {  // a young man in a hoodie
            Look l = base("Walker4", kSkins[1]);
            l.shirt = l.sleeves = hex(0x4DB6AC);
            l.legs = hex(0x5B6B7A);
            l.hair = kRedHair;
            l.hairStyle = Hair::Fringe;
            l.accent = hex(0xF2F2F2);
            l.extras = kStripe;
            l.shoes = hex(0xE5484D);
            return l;
        }
        case 5: {  // an old man in a cardigan
            Look l = base("Walker5", kSkins[0]);
            l.shirt = l.sleeves = hex(0xA0785A);
            l.legs = hex(0x6B6256);
            l.hair = kGrey;
            l.face = Face::Glasses;
            l.hatStyle = Hat::Cap;
            l.hat = hex(0x7A8B6A);
            l.scale = 0.95f;
            return l;
        }
        case 6: {  // an old woman in a skirt, her hair in a bun
            Look l = base("Walker6", kSkins[2]);
            l.shirt = l.sleeves = hex(0x9B7FC4);
            l.legs = hex(0x5A4A78);
            l.hair = kGrey;
            l.hairStyle = Hair::Bun;
            l.face = Face::Glasses;
            l.skirt = true;
            l.shoulders = 0.92f;
            l.scale = 0.93f;
            return l;
        }
        case 7: {  // a boy in a cap
            Look l = base("Walker7", kSkins[1]);
            l.shirt = l.sleeves = hex(0x5CB85C);
            l.legs = hex(0x3D5A98);
            l.hatStyle = Hat::Cap;
            l.hat = hex(0xE5484D);
            l.shortSleeves = true;
            // The two children are set apart by scale, 0.68 here and 0.66 for the girl, against
            // 0.95 and 0.93 for the old couple's looks.
            l.scale = 0.68f;
            l.shoes = hex(0xF2F2F2);
            return l;
        }
        default: {  // a girl with pigtails
            Look l = base("Walker8", kSkins[4]);
            l.shirt = l.sleeves = hex(0xFF9F43);
            l.legs = hex(0x7D5BA6);
            l.hair = kBlackHair;
            l.hairStyle = Hair::Pigtails;
            l.skirt = true;
            l.shortSleeves = true;
            l.shoulders = 0.92f;
            l.scale = 0.66f;
            return l;
        }
    }
}

// Brings any variant into 1..count, so callers can pass a running index. The second "+ count" is
// for numbers below 1, where % gives a negative remainder: with count 3, variant 0 gives -1, then
// 2, then 3, while variant 4 gives 0 and so 1. Count must be above zero, as it is the divisor.
int wrap(int variant, int count) { return ((variant - 1) % count + count) % count + 1; }

}  // namespace

Object& officer(World& w) { return person(w, "Officer", officerLook(), anim::personStates()); }

// Takes no variant, so the two sheriffs of the arrest look alike. Fields not set here have the
// defaults of Look, not those of base().
Object& sheriff(World& w) {
    Look l;
    l.name = "Sheriff";
    l.skin = Color::hex(0xE0AC7E);
    l.hair = Color::hex(0x8A8A8A);
    l.shirt = l.sleeves = Color::hex(0xC9A46A);
    l.legs = Color::hex(0x5B4330);
    l.shoes = l.belt = Color::hex(0x2B1D14);
    l.hat = Color::hex(0x5B4330);
    l.accent = Color::hex(0xF2C94C);
    l.hatStyle = Hat::PoliceCap;
    l.face = Face::Moustache;
    l.extras = kBadge | kEpaulettes | kHolster;
    l.girth = 1.12f;
    l.shoulders = 1.05f;
    l.scale = 1.03f;
    return person(w, "Sheriff", l, anim::personStates());
}

Object& walker(World& w, int variant) {
    int v = wrap(variant, kWalkerVariants);
    Look look = walkerLook(v);
    // Unlike the other kinds, a walker's object carries its variant in its name, such as
    // "Walker3". The pointer belongs to the local look and is good only until this function
    // returns.
    return person(w, look.name.c_str(), look, anim::personStates());
}

Object& gangster(World& w, int variant) {
    constexpr Color jackets[] = {hex(0x26262B), hex(0x4B2E5E), hex(0x7A1F1F)};
    constexpr Color scarves[] = {hex(0xD7263D), hex(0xF2C14E), hex(0x1F1F1F)};
    // The 3 must match the length of both tables above, which are read at v - 1.
    int v = wrap(variant, 3);
    Look l = base(v == 1 ? "Gangster1" : v == 2 ? "Gangster2" : "Gangster3", kSkins[v == 2 ? 3 : v == 3 ? 1 : 2]);
    l.shirt = l.sleeves = jackets[v - 1];
    l.legs = hex(0x2E3B55);
    l.shoes = hex(0x111111);
    l.belt = hex(0x111111);
    l.hat = scarves[v - 1];
    l.hatStyle = v == 2 ? Hat::Beanie : v == 3 ? Hat::Hood : Hat::Bandana;
    // Has to follow the scarf colour set above: a hood belongs to the jacket, so variant 3
    // replaces the hat colour but keeps the scarf's as its accent.
    if (v == 3) l.hat = jackets[2];
    l.face = v == 2 ? Face::Moustache : Face::Sunglasses;
    l.hair = kBlackHair;
    l.accent = scarves[v - 1];
    l.extras = kChain | kGloves | (v == 1 ? kStripe : kNoExtras);
    l.girth = 1.08f;
    l.shoulders = 1.05f;
    return person(w, "Gangster", l, anim::personStates());
}

Object& monster(World& w, int variant) {
    constexpr Color skins[] = {hex(0x6BBF59), hex(0x8E5CC2), hex(0xD9583B)};
    constexpr Color horns[] = {hex(0xEDE3C8), hex(0x2B2233), hex(0x3A2A1E)};
    // As with the gangsters, this 3 is the length of the tables, here hides and horns.
    int v = wrap(variant, 3);
    Look l = base(v == 1 ? "Monster1" : v == 2 ? "Monster2" : "Monster3", skins[v - 1]);
    // Bare-chested: the shirt is the hide, a shade darker.
    l.shirt = l.sleeves = Color(skins[v - 1].r * 0.85f, skins[v - 1].g * 0.85f, skins[v - 1].b * 0.85f);
    l.legs = hex(v == 2 ? 0x3B4A2A : 0x3A2E2A);
    l.shoes = l.belt = hex(0x2A1E18);
    l.hat = horns[v - 1];
    l.hatStyle = Hat::Horns;
    l.hairStyle = v == 3 ? Hair::Short : Hair::None;
    l.hair = hex(0x1A1A1A);
    l.face = Face::Monster;
    l.extras = kSpikes | kClaws;
    l.shortSleeves = true;
    l.girth = 1.25f;
    l.shoulders = 1.05f;
    l.scale = 1.3f;
    return person(w, "Monster", l, anim::personStates());
}

Object& magician(World& w, int variant) {
    // Two variants, so 3 comes back to the first. They differ only in name and in the one colour
    // shared by robe and hat.
    int v = wrap(variant, 2);
    Look l = base(v == 1 ? "Magician1" : "Magician2", kSkins[0]);
    l.shirt = l.sleeves = l.legs = l.hat = hex(v == 1 ? 0x3B4BC8 : 0xB8323C);
    l.accent = hex(0xF2C14E);
    l.hair = hex(0xEDEDED);
    l.hairStyle = Hair::Long;
    l.hatStyle = Hat::Pointed;
    l.face = Face::Beard;
    l.extras = kTrim;
    l.robe = true;
    return person(w, "Magician", l, anim::personStates());
}

Object& cyclist(World& w, int variant) {
    constexpr Color frames[] = {hex(0xE5484D), hex(0x2E9E55), hex(0x3B7BFF)};
    constexpr Color tops[] = {hex(0xF4D35E), hex(0xE86A92), hex(0x9AD1D4)};
    int v = wrap(variant, kCyclistVariants);
    Look l = base(v == 1 ? "Cyclist1" : v == 2 ? "Cyclist2" : "Cyclist3", kSkins[v == 2 ? 2 : v == 3 ? 4 : 0]);
    l.shirt = l.sleeves = tops[v - 1];
    l.legs = hex(0x2A2A35);
    l.hatStyle = Hat::Helmet;
    // Helmet, accent and bicycle all take the same entry of frames, so rider and machine match.
    l.hat = frames[v - 1];
    l.hairStyle = v == 2 ? Hair::Ponytail : Hair::Long;
    l.hair = v == 1 ? kBlond : kBlackHair;
    l.shortSleeves = true;
    l.shoulders = 0.92f;
    l.extras = kStripe;
    l.accent = frames[v - 1];
    Object& root = person(w, "Cyclist", l, anim::cyclistStates());
    // The bicycle goes under the figure's "Model" child, so person() must run first and must have
    // made that child: the result of find is dereferenced unchecked.
    bicycle(w, *root.find("Model"), frames[v - 1]);
    return root;
}

// Height is a base figure times the Model's own vertical scale; scaling on the object above it is
// not counted. A Model scaled 1.3 gives 1.85 * 1.3 = 2.405, or 0.85 * 1.3 = 1.105 if it has a
// "Body" child. With no Model the scale counts as 1.
float heightOf(const Object& p) {
    const Object* model = p.find("Model");
    float s = model ? model->transform().localScale().y : 1;
    return (p.find("Model/Body") ? 0.85f : 1.85f) * s;
}

}  // namespace game::people
