#include "accounts/screens/Out_Of_Date.h"

#include "core/protocol/safe_names.h"
#include "core/protocol/server_config.h"
#include "accounts/screens/screen_support.h"
#include "accounts/sync/account_keys.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_keyboard.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item_image.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/host/host_activity.h"
#include "engine/services/store/user_default.h"
#include "core/screen/scenes.h"
#include "core/screen/voices.h"

using namespace engine;

namespace {
constexpr char kFont[] = "AardvarkBold.ttf";
constexpr char kMessage[] =
    "THIS VERSION OF LUMAKIN \nBECOME OBSOLETE. \n\nPLEASE GO TO GOOGLE PLAY STORE \nUPDATE WITH LATEST VERSION.";
} // namespace

Scene* Out_Of_Date::createScene() { return kit::sceneWith(Out_Of_Date::create()); }

bool Out_Of_Date::init() {
    if (!Layer::init()) return false;
    KeyValueStore& kv = UserDefault::getInstance();
    kv.setString(akeys::classname_data, "");
    kv.flush();

    const LayoutScale scale = LayoutScale::current();
    const Size win = Director::getInstance()->getWinSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    auto place = [&](Node* node, Vec2 at) { accounts::addScaled(this, node, at, scale); };
    m_background = Sprite::create("Parent_Login_BG.jpg");
    place(m_background, centre);
    m_panel = Sprite::create("LevelComplete_Panel.png");
    place(m_panel, centre);
    m_title = Label::createWithTTF("Update", kFont, 50);
    m_title->setTextColor({255, 255, 255, 255});
    place(m_title, {win.width / 2, scale.sy * 670});
    m_message = Label::createWithTTF(kMessage, kFont, 30);
    m_message->setTextColor({0, 0, 0, 255});
    place(m_message, centre);

    m_downloadButton = MenuItemImage::create("Panel_Name.png", "Panel_Name.png", [this](Ref*) { downloadAction(); });
    m_downloadButton->setPosition(scale.at(512, 140));
    m_downloadButton->setScaleX(scale.sx);
    m_downloadButton->setScaleY(scale.sy);
    m_menu = Menu::create(m_downloadButton);
    m_menu->setPosition({0, 0});
    addChild(m_menu, 0);
    m_caption = Label::createWithTTF("DOWNLOAD", kFont, 40);
    m_caption->setTextColor({34, 79, 5, 255});
    m_caption->setPosition({m_downloadButton->getContentSize().width / 2, 35});
    m_downloadButton->addChild(m_caption);
    m_downloadButton->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.3f, 1.1f), ScaleTo::create(0.3f, 1.0f))));

    setKeyboardEnabled(true);
    accounts::touchOn();
    return true;
}

void Out_Of_Date::downloadAction() {
    kit::playTap();
    m_downloadButton->stopAllActions();
    m_downloadButton->runAction(
        Sequence::create(ScaleTo::create(0.1f, 0.95f), ScaleTo::create(0.1f, 1.0f), DelayTime::create(2.0f)));
    // Scheduling again before it ran re-arms it: one opening for taps in quick succession.
    scheduleOnce([this](float) { gotoStore(); }, "gotoStore", 0.5f);
}

void Out_Of_Date::gotoStore() {
    const std::string url = accounts::loadServerConfig().storeUrl;
    if (!accounts::isDownloadSource(url)) {
        log("store page: no http(s) address in the setting store_url");
        return;
    }
    HostActivity::current().openURL(url);
}

void Out_Of_Date::onKeyReleased(int keyCode) {
    if (keyCode != kKeyCodeBack) return;
    HostActivity::current().callVoid({AppActivityClassName3, "popup1", HostActivity::kVoidSignature, std::nullopt});
}
