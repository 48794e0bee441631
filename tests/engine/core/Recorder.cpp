/*
 * Registers the recorder's fields and operations under text names, so calls such as sendMessage
 * and invoke can reach them by string.
 */
#include "Recorder.h"

ENG_COMPONENT_NAMED(test::Recorder, eng::Behaviour, "Recorder") {
    c.field("value", &test::Recorder::value);
    c.field("speed", &test::Recorder::speed);
    c.field("label", &test::Recorder::label);
    c.field("target", &test::Recorder::target);
    c.field("targets", &test::Recorder::targets);
    c.op("Ping", &test::Recorder::Ping);
    c.op("SetValue", &test::Recorder::SetValue);
    c.op("SetSpeed", &test::Recorder::SetSpeed);
    c.op("SetLabel", &test::Recorder::SetLabel);
}
