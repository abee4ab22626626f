/*
 * Exercises the parts the menu is built from: dialogs, tab views, the error and reconnect screens,
 * and text lists. Elements are registered by name in the Ui, which joins the visible ones into one
 * page. Events travel from the engine through the Ui to the elements, and a test that changes
 * visibility by hand calls update() or sends an event to have the page built again.
 */
#include "builtin/fstk/dialog.h"
#include "builtin/fstk/tabview.h"
#include "builtin/mainmenu/common/forms.h"
#include "tests/menu/menu_fixture.h"

namespace keldra {
namespace {

class Toolkit : public MenuFixture {
 protected:
  // The dialog's form is just its name in angle brackets, so the page shows at once which dialogs
  // are visible.
  Dialog& dialog(const std::string& name, Dialog::EventHandler events = {}) {
    return dialog_create(ui, name, [name] { return "<" + name + ">"; }, [] {}, std::move(events));
  }

  Ui& ui = open().ui;
};

TEST_F(Toolkit, EscapeClosesADialogUnlessItsHandlerKeepsIt) {
  Verdict answer;
  dialog("own", [&] { return answer; }).open_from(main_tab());
  // Opening the box hides its parent. The text is already escaped and must not be escaped a second
  // time.
  messagebox(ui, "box", "a\\,b").open_from(*ui.find_by_name("own"));
  engine.send_event("Refresh");
  EXPECT_THAT(page, AllOf(testing::StartsWith("formspec_version[3]size[8,3]"), HasSubstr(";;;a\\,b]")));

  // The first quit closes the message box and brings back its parent. The next two reach the
  // handler, and both an empty verdict and true keep the dialog open.
  for (const Verdict keeping : {Verdict(), Verdict(), Verdict(true)}) {
    answer = keeping;
    engine.send_event("MenuQuit");
    EXPECT_EQ(page, "<own>");
  }
  // False closes the dialog and shows the main tab, where a further quit closes the whole menu.
  answer = false;
  engine.send_event("MenuQuit");
  EXPECT_THAT(page, HasSubstr("world_create"));
  EXPECT_EQ(engine.screen.request, MenuRequest::stay);
  engine.send_event("MenuQuit");
  EXPECT_EQ(engine.screen.request, MenuRequest::close);
}

TEST_F(Toolkit, JoinsVisibleScreensAndAddonsOrFallsBackOnTheDefault) {
  struct Bar : UiElement {
    using UiElement::UiElement;
    std::string build_form() override { return "<bar>"; }
    bool on_buttons(const FormFields&) override { return false; }
    bool on_event(std::string_view) override { return false; }
  };
  ui.find_by_name(ui.add(std::make_shared<Bar>(ui, "a_bar", ElementType::addon)))->show();
  main_tab().hide();
  // Holding a shared pointer keeps the first b alive after a second one takes its name.
  const auto replaced = dialog("b").shared_from_this();
  dialog("b").show();
  dialog("c").show();
  ui.update();
  EXPECT_EQ(page, "<b><c><bar>");
  EXPECT_THAT(take_log(), Contains("WARNING: more than one active ui element, self most likely isn't intended"));

  // Deletion goes by name: passing the replaced b removes the one now registered as b, so a second
  // try finds nothing.
  EXPECT_TRUE(ui.delete_(*replaced));
  EXPECT_FALSE(ui.delete_(*replaced));
  ui.find_by_name("c")->delete_();
  // With no toplevel element visible, the Ui shows the default one again, and this page leaves out
  // the addon.
  ui.update();
  EXPECT_THAT(page, AllOf(HasSubstr("world_create"), Not(HasSubstr("<bar>"))));
  EXPECT_THAT(take_log(), ElementsAre("WARNING: no toplevel ui element active; switching to default"));
  EXPECT_FALSE(main_tab().hidden());
}

TEST_F(Toolkit, TheErrorScreenReplacesThePageUntilItIsDismissed) {
  // The heading depends on the exact spelling ModError, so this lower-case text counts as an
  // ordinary error.
  gamedata.errormessage = "moderror; [x]";
  engine.send_event("Refresh");
  EXPECT_THAT(page, HasSubstr(R"(;;An error occurred:;moderror\; \[x\]])"));

  gamedata.errormessage = "a ModError here";
  engine.send_event("Refresh");
  // A refresh does not rebuild an error screen that is already up, so the first message stays.
  EXPECT_THAT(page, HasSubstr("moderror"));
  // The press rebuilds the screen with the new message and also reaches the menu below, which
  // opens its world dialog. The quit then dismisses only the error screen and uncovers that
  // dialog.
  press("world_create");
  EXPECT_THAT(page, HasSubstr(" script:;a ModError here]"));
  engine.send_event("MenuQuit");
  EXPECT_THAT(page, HasSubstr("te_world_name"));
}

TEST_F(Toolkit, TheReconnectScreenWinsAndCanStartAgain) {
  gamedata.reconnect_requested = true;
  ui.update();
  EXPECT_THAT(page, HasSubstr("The server has requested a reconnect:;<none available>]"));
  press("btn_reconnect_no");
  EXPECT_FALSE(ui.overridden());

  // Assigning the whole structure resets the fields not named here. The reconnect screen is shown
  // even though there is also an error message.
  gamedata = {.errormessage = "a,b", .reconnect_requested = true};
  ui.update();
  EXPECT_THAT(page, HasSubstr("reconnect:;a\\,b]"));
  press("btn_reconnect_yes");
  EXPECT_EQ(engine.screen.request, MenuRequest::start);
  EXPECT_EQ(gamedata.do_reconnect, true);
  // Both are cleared once the user accepts, while do_reconnect carries the choice to the engine.
  EXPECT_FALSE(gamedata.errormessage || *gamedata.reconnect_requested);
}

TEST_F(Toolkit, ATabViewEntersTabsOnlyOnceItIsShown) {
  struct NotingTab : Tab {
    NotingTab(const std::string& id, Strings& notes) : Tab(id, id + "!"), changes(notes) {}
    TabPage cbf_formspec(TabView&) override { return {.body = name, .header = name == "b" ? "size[1,1]" : ""}; }
    bool cbf_button_handler(TabView&, const FormFields&) override { return false; }
    void on_change(TabChange type, std::string_view from, std::string_view to) override {
      changes.push_back(concat(name, type == TabChange::enter ? " enter " : " leave ", from, ">", to));
    }
    Strings& changes;
  };
  Strings changes;
  TabView& view = tabview_create(ui, "view", {4, 3}, {0, 0});
  view.set_autosave_tab(true);
  view.set_fixed_size(false);
  for (const char* name : {"a", "b"}) view.add(std::make_unique<NotingTab>(name, changes));
  // The view is still hidden, so choosing b notes no change yet, and an unknown name leaves the
  // choice alone. The first show() enters b with no previous tab, and the second adds nothing.
  view.set_tab("b");
  view.set_tab("missing");
  main_tab().hide();
  view.show();
  view.show();
  // Tab b brings its own header, which takes the place of the size line the view would write.
  EXPECT_EQ(view.get_formspec(), "size[1,1]tabheader[0,0;view;a!,b!;2;true;false]b");

  // There is no third tab and nan is not a number, so only the click on 1 counts: b is left before
  // a is entered.
  for (const char* clicked : {"3", "nan", "1"}) engine.submit({{"view", clicked}});
  EXPECT_THAT(changes, ElementsAre("b enter >b", "b leave b>a", "a enter b>a"));
  EXPECT_EQ(page, "size[4,3,false]tabheader[0,0;view;a!,b!;1;true;false]a");
  // With autosave on, the chosen tab is stored under the view's name with _LAST added.
  EXPECT_EQ(setting("view_LAST"), "a");
}

TEST(MenuForms, TurnATextIntoAList) {
  // With a length of 9, "aa, bb" fits but adding " cccc" would make 11 characters, so the text
  // wraps there. The comma inside a line is escaped, and an empty row ends the list.
  EXPECT_EQ(text2textlist({{1, 2}, {3, 4.5}, "list", 9, true}, "aa, bb cccc"),
            R"(textlist[1,2;3,4.5;list;aa\, bb,cccc,;0;true])");
  // The carriage return is dropped, and without a transparency value the last field stays empty.
  EXPECT_EQ(text2textlist({.name = "list", .textlen = 9}, "a\r"), "textlist[0,0;0,0;list;a,;0;]");
}

}  // namespace
}  // namespace keldra
