/*
 * Drives text entry without a real keyboard: taps go through InputHarness, characters through the
 * static TextInput calls, and time through director()->step. Listeners on the text fields and a
 * delegate on an edit box append their events to the shared `calls` list, which the tests compare
 * with the exact order they expect. Text, focus and keyboard state are read back from the widgets
 * and from TextInput. A widget has to be in the scene before a tap can reach it.
 */
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/edit_box.h"
#include "engine/input/focus_mark.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item_image.h"
#include "engine/input/text_field.h"
#include "engine/input/text_input.h"
#include "input_fixture.h"
#include "picture_fixture.h"

using namespace engine;
using Strings = std::vector<std::string>;

namespace {
class TextInputTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        usePictureSizes({{"test_box.png", {300, 60}}, {"test_button.png", {220, 76}}});
    }
    void TearDown() override {
        forgetPictureSizes();
        InputTest::TearDown();
    }
    // A field at (625, 420) whose events are written to `calls` as "<name>:<event>".
    TextField* addField(const std::string& name, Vec2 at = {625, 420}) {
        TextField* f = TextField::create("Enter Username", "BD_Cartoon_Shout.ttf", 25);
        f->setTouchAreaEnabled(true);
        f->setTouchSize({200, 40});
        f->setPosition(at);
        // The listener outlives this call, so it copies `name`; a reference would dangle by the
        // time of the first event.
        f->addEventListener([this, name](Ref*, TextField::EventType type) {
            static const char* names[] = {"open", "close", "insert", "delete"};
            // The event's numeric value indexes `names`, so the four strings must keep the order
            // of TextField::EventType: value 2, for example, gives "insert".
            calls.push_back(name + ":" + names[static_cast<int>(type)]);
        });
        scene->addChild(f);
        return f;
    }
};

// A node and a delegate in one: the scene owns it as a child, so taking it out of the tree can end
// its life while an edit box still has it as its delegate.
struct Recorder : Node, EditBoxDelegate {
    ENGINE_CREATE_FUNC(Recorder)
    void editBoxEditingDidBegin(EditBox*) override { out->push_back("began"); }
    void editBoxEditingDidEnd(EditBox*) override { out->push_back("ended"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { out->push_back("changed " + text); }
    void editBoxReturn(EditBox*) override { out->push_back("return"); }
    // Must point at a list before the first event, since the callbacks write straight through it.
    Strings* out = nullptr;
};
} // namespace

TEST_F(TextInputTest, TypedTextStopsAtTheMaximumLengthInCharacters) {
    struct Case {
        const char* name;
        int maxLength; // < 0: no limit
        Strings typed;  // one typeText call each
        std::string text;
    };
    // The Hindi word has six code points of three bytes each; a limit of 3 keeps the first three,
    // nine bytes, where a limit in bytes would keep one letter. In the last case the line break
    // acts like the return key, so "cd" comes after editing has ended and is dropped.
    const Case cases[] = {
        {"a 13th character cannot be typed into a 12-max field", 12, {"abcdefghijkl", "m"}, "abcdefghijkl"},
        {"one call longer than the limit is cut", 10, {"12345678901"}, "1234567890"},
        {"characters, not bytes", 3, {"नमस्ते"}, "नमस"},
        {"no limit", -1, {"a very long name indeed"}, "a very long name indeed"},
        {"a line break ends editing", -1, {"ab\ncd"}, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        TextField* field = addField("f");
        EditBox* box = EditBox::create({300, 60}, "test_box.png");
        scene->addChild(box);
        if (c.maxLength >= 0) {
            field->setMaxLengthEnabled(true);
            field->setMaxLength(c.maxLength);
            box->setMaxLength(c.maxLength);
        }
        for (auto* target : std::vector<TextInputTarget*>{field, box}) {
            if (target == field)
                field->openKeyboard();
            else
                box->openKeyboard();
            for (const std::string& t : c.typed) TextInput::typeText(t);
            // After the line-break case the keyboard is closed already, so this call also has to
            // cope with having nothing to close.
            TextInput::closeKeyboard();
        }
        EXPECT_EQ(field->getString(), c.text);
        EXPECT_EQ(box->getText(), c.text);
    }
}

TEST_F(TextInputTest, PasswordModeShowsOneStarPerCharacterAndNeverLogsTheText) {
    TextField* field = addField("p");
    field->setPasswordEnabled(true);
    field->setPasswordStyleText("*");
    field->setMaxLengthEnabled(true);
    field->setMaxLength(12);
    EXPECT_EQ(field->getDisplayedText(), "Enter Username");
    field->openKeyboard();
    // Thirteen characters go in and the limit of 12 drops the final "7". The é takes two bytes in
    // UTF-8 yet counts once, so twelve stars are expected, not thirteen.
    TextInput::typeText("sécret1234567");
    EXPECT_EQ(field->getString(), "sécret123456");
    EXPECT_EQ(field->getDisplayedText(), "************");
    EXPECT_EQ(field->getDisplayNode()->getString(), "************");
    TextInput::deleteBackward();
    EXPECT_EQ(field->getDisplayedText(), "***********");
    // The search is for the start of the word, which the typed, the cut and the shortened text all
    // share, so a log line with any of them would be found.
    EXPECT_FALSE(logContains("sécret"));

    EditBox* box = EditBox::create({300, 60}, "test_box.png");
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    box->setText("ab");
    EXPECT_EQ(box->getDisplayedText(), "**");
}

TEST_F(TextInputTest, TapsOpenAndCloseTheKeyboardAndTypingFollowsTheFocus) {
    TextField* user = addField("user", {625, 420});
    TextField* pass = addField("pass", {625, 315});
    InputHarness::tapNow({625, 420});
    EXPECT_TRUE(user->isKeyboardOpen());
    EXPECT_EQ(TextInput::focusedNode(), user);
    TextInput::typeText("ann");
    TextInput::deleteBackward();
    InputHarness::tapNow({625, 315}); // the other field: the first closes, the second opens
    TextInput::typeText("pw");
    InputHarness::tapNow({100, 100}); // outside: the keyboard closes
    EXPECT_FALSE(TextInput::isKeyboardOpen());
    EXPECT_FALSE(TextInput::typeText("x"));
    EXPECT_EQ(user->getString(), "an");
    EXPECT_EQ(pass->getString(), "pw");
    // When the focus moves, the old field's close comes before the new field's open. Three letters
    // typed in one call make a single "insert".
    EXPECT_EQ(calls, (Strings{"user:open", "user:insert", "user:delete", "user:close", "pass:open", "pass:insert",
                              "pass:close"}));
}

// A login form as a phone shows it: focusing the password field raises the form by
// 120 over the keyboard, closing the keyboard lowers it again, in 0.1 s each.
TEST_F(TextInputTest, AFormRaisedOverTheKeyboardKeepsItsPlaceUntilThePressEnds) {
    // The button sits at y 200 in the form, so raising the form by 120 puts it at y 320 on the
    // screen.
    const Vec2 field{625, 315}, raisedButton{512, 320}, elsewhere{100, 100};
    struct Case {
        const char* name;
        Vec2 press, lift;
        bool cancel;        // the press ends as a cancel instead of a lift
        bool switchedOff;   // the dispatch is off when the press ends
        Strings calls;      // after the field's "open"
        bool open;          // the keyboard afterwards
    };
    // Closing waits for the end of the press. "pass:close" stands before "login", so the keyboard
    // is closed by the time the button's callback runs; in the last case no end arrives and the
    // keyboard stays open.
    const Case cases[] = {
        {"a 120 ms press on the raised button logs in", raisedButton, raisedButton, false, false,
         {"pass:close", "login"}, false},
        {"a press outside closes the keyboard when it ends", elsewhere, elsewhere, false, false, {"pass:close"}, false},
        {"a press slid off the button closes without a click", raisedButton, elsewhere, false, false, {"pass:close"},
         false},
        {"a cancelled press closes without a click", raisedButton, raisedButton, true, false, {"pass:close"}, false},
        {"a press on the field keeps it open", field + Vec2{0, 120}, field + Vec2{0, 120}, false, false, {}, true},
        {"an end the dispatch did not deliver closes nothing", raisedButton, raisedButton, false, true, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        calls.clear();
        Layer* form = Layer::create();
        scene->addChild(form);
        TextField* pass = TextField::create("Enter Password", "BD_Cartoon_Shout.ttf", 25);
        pass->setTouchAreaEnabled(true);
        pass->setTouchSize({200, 40});
        pass->setPosition(field);
        // `form` is copied because the field keeps this listener beyond the loop round whose local
        // variable holds the pointer.
        pass->addEventListener([&, form](Ref*, TextField::EventType type) {
            if (type == TextField::EventType::ATTACH_WITH_IME) {
                calls.push_back("pass:open");
                form->runAction(MoveTo::create(0.1f, {0, 120}));
            } else if (type == TextField::EventType::DETACH_WITH_IME) {
                calls.push_back("pass:close");
                form->runAction(MoveTo::create(0.1f, {0, 0}));
            }
        });
        form->addChild(pass);
        auto* button = MenuItemImage::create("test_button.png", "test_button.png", [&](Ref*) { calls.push_back("login"); });
        button->setPosition(512, 200);
        Menu* menu = Menu::create(button);
        menu->setPosition(0, 0);
        form->addChild(menu);

        InputHarness::tap(field);
        director()->step(12);
        ASSERT_TRUE(pass->isKeyboardOpen());
        ASSERT_FLOAT_EQ(form->getPositionY(), 120);
        // Drops the "pass:open" of the first tap, so the expected lists begin with what the press
        // causes.
        calls.erase(calls.begin());

        InputHarness::press(0, c.press);
        // Seven frames outlast the 0.1 s move. Had the press itself closed the keyboard, the form
        // would be down again by now, and the button, 76 high around y 200, would no longer lie
        // under a lift at y 320.
        director()->step(7);  // 0.12 s down: the form has not moved
        EXPECT_FLOAT_EQ(form->getPositionY(), 120);
        if (c.switchedOff) dispatcher()->setEnabled(false);
        if (c.cancel)
            InputHarness::cancel(0, c.lift);
        else
            InputHarness::lift(0, c.lift);
        director()->step(12);
        dispatcher()->setEnabled(true);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(pass->isKeyboardOpen(), c.open);
        EXPECT_FLOAT_EQ(form->getPositionY(), c.open ? 120 : 0);
        // The next touch starts afresh: a tap on the field leaves it as it was.
        InputHarness::tap(field + Vec2{0, form->getPositionY()});
        // The tap went to where the field now stands, y 435 on a raised form and 315 on a lowered
        // one. It opens a closed keyboard and leaves an open one alone.
        director()->step(1);
        EXPECT_TRUE(pass->isKeyboardOpen());
        // The keyboard is open at this point in all cases; the focus is dropped before the next
        // round removes the focused field.
        TextInput::reset();
    }
}

TEST_F(TextInputTest, TheGlobalSwitchGatesTapsAndTyping) {
    TextField* field = addField("f");
    dispatcher()->setEnabled(false);
    InputHarness::tapNow({625, 420});
    EXPECT_FALSE(field->isKeyboardOpen());
    field->openKeyboard(); // the program may still open it
    EXPECT_FALSE(TextInput::typeText("a"));
    EXPECT_FALSE(TextInput::deleteBackward());
    EXPECT_FALSE(TextInput::pressReturn());
    dispatcher()->setEnabled(true);
    EXPECT_TRUE(TextInput::typeText("b"));
    // The refused "a" was dropped, not kept for later, so "b" stands alone.
    EXPECT_EQ(field->getString(), "b");
}

TEST_F(TextInputTest, EditBoxTellsItsDelegateAndForgetsADelegateThatDied) {
    EditBox* box = EditBox::create({300, 60}, "test_box.png");
    box->setPosition(582, 406);
    box->setPlaceHolder("    Enter Mobile No");
    box->setMaxLength(10);
    scene->addChild(box);
    EXPECT_EQ(box->getContentSize(), (Size{300, 60}));
    EXPECT_TRUE(box->getPlaceholderNode()->isVisible());

    Recorder* page = Recorder::create();
    page->out = &calls;
    scene->addChild(page);
    box->setDelegate(page);
    InputHarness::tapNow({582, 406});
    TextInput::typeText("98");
    TextInput::deleteBackward();
    TextInput::pressReturn();
    // "changed" carries the whole text after the edit: "98", then "9" once the 8 is deleted.
    // Return ends the editing first and is itself reported last.
    EXPECT_EQ(calls, (Strings{"began", "changed 98", "changed 9", "ended", "return"}));
    EXPECT_FALSE(box->getPlaceholderNode()->isVisible());

    calls.clear();
    page->removeFromParent();
    director()->step(1); // the page is released
    InputHarness::tapNow({582, 406});
    TextInput::typeText("1");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(box->getDelegate(), nullptr);
    // The box still held "9", so the new digit is added to the old text even though no delegate is
    // left to hear of it.
    EXPECT_EQ(box->getText(), "91");
}

TEST_F(TextInputTest, ASceneChangeDropsTheFocusQuietly) {
    TextField* field = addField("f");
    field->openKeyboard();
    director()->replaceScene(Scene::create());
    director()->step(2);
    EXPECT_FALSE(TextInput::isKeyboardOpen());
    EXPECT_FALSE(TextInput::typeText("a"));
    // There is no "f:close": a focus lost along with its scene is not reported to the listener.
    EXPECT_EQ(calls, (Strings{"f:open"}));
}

TEST_F(TextInputTest, TheFocusedWidgetShowsAMarkAndACaretThatBlinksOnTheVirtualClock) {
    TextField* field = addField("f");
    EditBox* box = EditBox::create({300, 60}, "test_box.png");
    box->setPosition(300, 200);
    scene->addChild(box);
    // Looked up by name each time, since the mark is a child of the widget just while that widget
    // has the focus.
    auto markOf = [](Node* widget) { return widget->getChildByName<FocusMark>(FocusMark::kName); };
    auto caretDrawn = [](FocusMark* mark) {
        size_t segments = 0;
        for (const auto& p : mark->primitives()) segments += p.type == DrawPrimitive::Type::Segment;
        return segments == 1;
    };
    EXPECT_EQ(markOf(field), nullptr);

    // 204 / 255 is 0.8, which gives the float colour expected of the caret below.
    field->setTextColor({255, 204, 0, 255});
    field->openKeyboard();
    TextInput::typeText("ann");
    director()->step(1);
    FocusMark* mark = markOf(field);
    ASSERT_NE(mark, nullptr);
    // The caret stands at the end of the text, in the text's colour.
    EXPECT_FLOAT_EQ(field->caretRect().getMinX(), field->getDisplayNode()->getContentSize().width);
    // The caret is the mark's last primitive and the outline its first; the checks here and in the
    // loop rely on that order.
    EXPECT_EQ(mark->primitives().back().color, (Color4F{1, 0.8f, 0, 1}));
    // Frames of 1/60 s since the focus: on for the first half of each second, off for the second.
    struct Tick {
        int frames;
        bool shown;
    };
    // With the one frame stepped before, the totals are 20, 40, 70 and 100 frames, or about 0.33,
    // 0.67, 1.17 and 1.67 s, which fall by turns in the first and second half of a second.
    for (const Tick t : {Tick{19, true}, Tick{20, false}, Tick{30, true}, Tick{30, false}}) {
        director()->step(t.frames);
        EXPECT_EQ(mark->isCaretShown(), t.shown) << t.frames;
        EXPECT_EQ(caretDrawn(mark), t.shown) << t.frames;
        EXPECT_EQ(mark->primitives().front().type, DrawPrimitive::Type::RectOutline); // the focus mark stays
    }

    // The mark follows the focus; an empty edit box has its caret at the left.
    box->openKeyboard();
    director()->step(1);
    EXPECT_EQ(markOf(field), nullptr);
    ASSERT_NE(markOf(box), nullptr);
    EXPECT_TRUE(caretDrawn(markOf(box)));
    EXPECT_FLOAT_EQ(box->caretRect().getMinX(), 0);
    TextInput::closeKeyboard();
    EXPECT_EQ(markOf(box), nullptr);
}

TEST_F(TextInputTest, TabMovesTheFocusThroughTheShownFieldsInTreeOrder) {
    TextField* user = addField("user", {625, 420});
    TextField* hidden = addField("hidden", {625, 360});
    // The hidden field and the one with touch off stand between the other two in the tree, so a
    // Tab that failed to pass over them would stop there.
    hidden->setVisible(false);
    addField("off", {625, 340})->setTouchEnabled(false);
    TextField* pass = addField("pass", {625, 315});
    struct Step {
        char key; // t Tab, r return, c tap on the user field
        Node* focused;
    };
    // From no focus Tab takes the first field, and from the last it wraps round to the first.
    // After return has cleared the focus it starts at the first again, and a tap on the focused
    // field changes nothing.
    const Step steps[] = {{'t', user}, {'t', pass}, {'t', user}, {'r', nullptr}, {'t', user}, {'c', user}, {'t', pass}};
    for (const Step& s : steps) {
        switch (s.key) {
        case 't': EXPECT_TRUE(TextInput::focusNext()); break;
        case 'r': EXPECT_TRUE(TextInput::pressReturn()); break;
        case 'c': InputHarness::tapNow({625, 420}); break;
        }
        EXPECT_EQ(TextInput::focusedNode(), s.focused) << s.key;
    }
    EXPECT_EQ(calls, (Strings{"user:open", "user:close", "pass:open", "pass:close", "user:open", "user:close", "user:open",
                              "user:close", "pass:open"}));
    // A screen without fields: Tab does nothing.
    director()->replaceScene(Scene::create());
    director()->step(1);
    EXPECT_FALSE(TextInput::focusNext());
}
