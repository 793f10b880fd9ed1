/*
 * Carries out a component's requests through its object and that object's world, which runs the
 * routines and reacts to enabling. The object pointer starts null, so a component's constructor
 * must not use these calls.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::GetTransform() const { return object->GetTransform(); }

World& Component::GetWorld() const { return object->GetWorld(); }

const std::string& Component::Name() const { return object->Name(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    // Stored before the world is told, so code run by the notification already reads the new
    // value.
    enabled = value;
    if (!destroyed) {
        object->GetWorld().OnComponentEnabledChanged(*this);
    }
}

bool Component::IsActiveAndEnabled() const { return enabled && !destroyed && object->IsActiveInScene(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // The component's own enabled flag is not tested: a disabled component can still start
    // routines.
    if (destroyed || !object->IsActiveInScene()) {
        Log::Error("Routine '" + object->Name() + "' could not be started: the object is not active");
        return {};
    }
    return GetWorld().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    // Ignores empty handles and routines owned by another component.
    if (handle.State() && handle.State()->owner == this) {
        GetWorld().Routines().Stop(handle.State());
    }
}

void Component::StopAllRoutines() { GetWorld().Routines().StopAll(this); }

std::shared_ptr<const void> Component::KeepAliveToken() const { return object->shared_from_this(); }

}  // namespace engine
