/*
 * Answers sign-ins from a script after a delay. Authenticate waits on an engine object, records
 * the outcome and reports it; VerifyIdentity goes through it and adds an identity built from the
 * script. LocalUser follows the recorded state.
 */
#include "desktop/SignInStandIn.h"

#include <chrono>

#include "engine/core/Object.h"
#include "engine/platform/Platform.h"

namespace {

class SignInStandIn : public GameServices {
public:
    explicit SignInStandIn(SignInScript script) : script(std::move(script)) {}

    User LocalUser() const override { return script.signedIn ? script.user : User{}; }

    void Authenticate(std::function<void(bool)> done) override {
        // `done` is not called at all, so the caller is left waiting.
        if (script.outcome == "silence") return;
        // The store answers even if the scene that asked is gone.
        Object& request = Object::Create("SignIn");
        request.KeepAcrossScenes();
        // The wait holds a bare `this`, so this object must live until the answer.
        request.Add<Component>().After(script.delay, [this, &request, done = std::move(done)] {
            request.Destroy();
            // Recorded before `done`, so that a callback asking for LocalUser sees the new state.
            // A "failure" also signs out a user who was known from the start.
            script.signedIn = script.outcome == "success";
            done(script.signedIn);
        });
    }

    void VerifyIdentity(std::function<void(const Identity&)> succeeded,
                        std::function<void(const std::string&)> failed) override {
        Authenticate([=, this](bool success) { success ? succeeded(Pretended()) : failed("the sign-in was refused"); });
    }

private:
    Identity Pretended() const {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return {.publicKeyUrl = "https://keys.stridefall.example/stand-in.cer",
                .timestamp = static_cast<std::uint64_t>(sinceEpoch / std::chrono::milliseconds(1)),
                .signature = "unsigned",
                .salt = "none",
                .playerId = script.user.id,
                .alias = script.user.userName,
                .bundleId = Platform::Get().device.appIdentifier};
    }

    SignInScript script;
};

}  // namespace

std::shared_ptr<GameServices> MakeSignInStandIn(SignInScript script) {
    // Checked up front, because Authenticate would treat a misspelt outcome as a failure.
    if (script.outcome != "success" && script.outcome != "failure" && script.outcome != "silence")
        throw std::runtime_error("The sign-in's outcome must be success, failure or silence");
    return std::make_shared<SignInStandIn>(std::move(script));
}
