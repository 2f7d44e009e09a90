#pragma once

#include "engine/core/Object.h"

/// Tells the player why a list shows no more than it does.
class ListStatus : public Component {
public:
    enum class State { Loading, Listed, Empty, Failed };

    Ref<Object> spinner, empty, failed;

    void Show(State state) {
        spinner->SetActive(state == State::Loading);
        empty->SetActive(state == State::Empty);
        failed->SetActive(state == State::Failed);
    }
    void ShowLoaded(bool anyEntries) { Show(anyEntries ? State::Listed : State::Empty); }
};
