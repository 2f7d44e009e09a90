#pragma once

#include <vector>

#include "engine/physics/Collider.h"

/// Hears, after each fixed step, which colliders have entered and left the trigger on its own object: solids and other
/// triggers alike, however they were moved. A trigger without a listener costs nothing.
class TriggerListener : public Component {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Also for all that is inside when the listener is disabled; not for a collider that has been destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

    bool Contains(const Object& object) const;

    void OnEnable() override;
    void OnDisable() override;

    /// The engine's own.
    static void ReportAll();

private:
    std::vector<Ref<Collider>> Touching() const;
    void Report(const std::vector<Ref<Collider>>& touching, Vec3 sensedAt);

    std::vector<Ref<Collider>> inside;
};
