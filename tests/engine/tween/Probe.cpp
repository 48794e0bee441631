/*
 * Registers the test behaviours and binds the probe's methods to their callback names.
 */
#include "Probe.h"

ENG_COMPONENT_NAMED(test::TweenProbe, eng::Behaviour, "TweenProbe") {
    c.op("Done", &test::TweenProbe::Done);
    c.op("Up", &test::TweenProbe::Up);
    c.op("Down", &test::TweenProbe::Down);
}

ENG_COMPONENT_NAMED(test::Bystander, eng::Behaviour, "Bystander") {}
