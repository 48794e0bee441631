#pragma once
// The ad consent question, asked once; every run then lets the ads glue
// initialise. Also opens and closes the privacy text page.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class ConcentAndPolicy : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> consentPanel;
    eng::Ref<eng::GameObject> privacyPanel;

    void start() override;

    void Accept();
    void Decline();
    void ShowPrivacy();
    void PrivacyOkay();

private:
    void answer(int consent);
};

}  // namespace game
