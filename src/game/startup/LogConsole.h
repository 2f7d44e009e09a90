#pragma once

#include <deque>

#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

/// Shows the latest lines of the log over every scene, for devices that have no terminal.
class LogConsole : public Component {
public:
    Ref<Object> panel;
    Ref<ScrollView> list;
    Ref<Object> lineTemplate;  ///< A Text.
    Color warningColor, errorColor;

    /// Shows the panel, or hides it.
    void On_Toggle();
    void On_Clear();

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override { listener.reset(); }

private:
    void Hear(const Log::Entry& entry);
    void AddLine(const Log::Entry& entry);

    Log::Listener listener;
    std::deque<Log::Entry> unshown;  ///< Lines are made only while the panel is open.
    std::deque<Ref<Object>> lines;
};
