/*
 * Fetches the configuration, tries a platform sign-in where it applies, and moves on to the menu.
 * Start launches the fetch and OnConfig continues from its result, either trying again after a
 * pause or going on to TryLogin. Success on either platform fills authSO and then meets in
 * OpenMenu, while failures lead to the login panel or, where login is not mandatory, may go on to
 * the menu. The sign-in code only sets two static flags, which Update copies to the panel and the
 * animation each frame.
 */
#include "game/startup/LoginScene.h"

#include "engine/data/Preferences.h"
#include "engine/data/Record.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "game/ads/MAXAdsHelper.h"
#include "game/startup/SceneLoader.h"

namespace {

constexpr double secondsBetweenFetches = 2;

// "com.android.vending" is the package name of the Google Play Store. An install with another
// installer name, such as a sideloaded or development build, skips the sign-in in OnConfig.
bool IsStoreInstall() {
    const std::string& installer = Platform::Get().device.installerName;
    return installer == "com.android.vending" || installer == "Apple Store";
}

bool UsesGameCenter() { return Platform::Get().device.IsIos(); }

}  // namespace

// Also runs again as the retry after a failed fetch, so it puts the objects of the connection
// check back to their first state each time.
void LoginScene::Start() {
    Application::targetFrameRate = 60;
    txtPlayMarket->SetActive(!UsesGameCenter());
    txtGameCenter->SetActive(UsesGameCenter());
    goInternetCheckAnim->SetActive(true);
    goPanelInternetCheck->SetActive(false);
    StartRoutine(loginConfigSO->ApplyConfig(Bind(*this, &LoginScene::OnConfig)));
}

void LoginScene::Update() {
    goPanelLogin->SetActive(_panelLoginActive);
    goLoggingInAnim->SetActive(_animLoginActive);
}

void LoginScene::OnConfig(bool ok) {
    goInternetCheckAnim->SetActive(false);
    if (!ok) {
        goPanelInternetCheck->SetActive(true);
        // The failure panel stays up for these two seconds, then Start hides it and fetches again.
        // This repeats until a fetch succeeds.
        return After(secondsBetweenFetches, &LoginScene::Start);
    }
    isConfigApplied = true;
    // Must follow the applied configuration, which writes the ad ids into the ad package's
    // settings.
    MAXAdsHelper::StartAdsIfConsentAnswered();

    if (!IsStoreInstall()) return ForceLoadMenu();
    // The timer is set before the sign-in begins, so a platform service that never answers cannot
    // hold the player here. With a login_timeout of 10, ten seconds pass before the login panel
    // appears if login is mandatory, or the menu opens if it is not.
    After(loginUISO->login_timeout,
          loginUISO->and_mandatory_login ? &LoginScene::LoginFailed : &LoginScene::ForceLoadMenu);
    TryLogin();
}

void LoginScene::TryLogin() {
    _panelLoginActive = false;
    _animLoginActive = true;
    Log::Info("++ TryLogin");
    if (UsesGameCenter()) {
        GameServices::Get().VerifyIdentity(Bind(*this, &LoginScene::OnSucceeded), Bind(*this, &LoginScene::OnFailed));
    } else {
        Log::Info("++ GameCenterManager Android");
        GameServices::Get().Authenticate(Bind(*this, &LoginScene::ProcessAuthentication));
    }
    Log::Warning("-- TryLogin");
}

void LoginScene::ProcessAuthentication(bool success) {
    if (!success) {
        Log::Info("ProcessAuthentication fail");
        return LoginFailed();
    }
    Log::Info("ProcessAuthentication success");

    const GameServices::User user = GameServices::Get().LocalUser();
    SetNickOnce(user.userName);
    Log::Info("Social.localUser.id: {}", user.id);
    authSO->platform = "playgames-new";
    // Any non-empty text will do: OpenMenu tests only whether one of the two auth strings is
    // filled.
    authSO->playGamesAuth = "-";
    OpenMenu();
}

// The stored flag limits this to the first sign-in, so a nick that the player chooses later is not
// overwritten by the platform's name.
void LoginScene::SetNickOnce(const std::string& userName) {
    if (Preferences::GetBool("SocialNickSet")) return;
    Preferences::SetBool("SocialNickSet", true);
    Prefs->SetServerNick(userName);
}

void LoginScene::OnSucceeded(const GameServices::Identity& identity) {
    Log::Info("Game Center has verified the player");
    authSO->platform = "gamecenter";
    authSO->gameCenterAuthData = {identity.publicKeyUrl, identity.timestamp, identity.signature, identity.salt,
                                  identity.playerId,     identity.alias,     identity.bundleId};
    // Serialises the data stored just above, so the two must be set in this order. The JSON is
    // also what OpenMenu checks.
    authSO->gameCenterAuthJs = ToJson(*authSO->gameCenterAuthData);
    Log::Info("gamecenter auth js");
    OpenMenu();
}

void LoginScene::OnFailed(const std::string& reason) {
    ShowLoginPanel();
    Log::Info("Failed to authenticate with gamecenter:{}", reason);
}

void LoginScene::OpenMenu() {
    // One filled string is enough, since each platform sets only its own.
    if (!authSO->gameCenterAuthJs.empty() || !authSO->playGamesAuth.empty()) return ForceLoadMenu();
    Log::Error("Success e dustu ama auth data yok bug mu???");  // "It succeeded, but there is no auth data: a bug?"
    ShowLoginPanel();
}

void LoginScene::ForceLoadMenu() { SceneLoader::Load(SceneName::MenuScene); }

void LoginScene::LoginFailed() {
    Log::Info("LoginFailed");
    if (!loginUISO->and_mandatory_login) return ForceLoadMenu();
    ShowLoginPanel();
    Log::Info("Failed to authenticate");
}

void LoginScene::ShowLoginPanel() {
    // Changes the flags only; the objects follow in the next Update.
    _panelLoginActive = true;
    _animLoginActive = false;
}

void LoginScene::On_Login() { SceneLoader::Load(SceneName::LoginScene); }

void LoginScene::On_Exit() {
    Log::Info("On_Exit");
    Application::Quit();
}
