#include "Tools/Boilerplates/BoilerplatesPanelController.h"

#include "Support/Fakes.h"
#include "Support/Testing.h"

namespace orv {
namespace {

using Stage = BoilerplatesModel::Stage;

struct BoilerplatesPanelControllerTest : testing::Test {
    FakeDesktop& desktop = FakeDesktop::shared();
    BoilerplateStore store{QDir::home().filePath("Templates")};
    BoilerplatesSettings settings{QDir::home().filePath("settings.json")};
    BoilerplatesPanelController controller{store, settings};
    BoilerplatesModel& model = controller.model();

    BoilerplatesPanelControllerTest() { await(store.reload()); }

    PalettePanel* shown = nullptr;

    [[nodiscard]] PalettePanel& panel() const { return *shown; }

    /// Whether the panel kept the key from the name field.
    bool press(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) const
    {
        return panel().onKey(QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    }

    void type(const QString& text) const
    {
        for (const QChar character : text)
            press(character.toUpper().unicode(), {}, character);
    }
};

TEST_F(BoilerplatesPanelControllerTest, EachStageHasItsOwnKeys)
{
    controller.toggle();
    shown = PalettePanel::frontmost();
    ASSERT_TRUE(shown);
    const PaletteList<Boilerplate>& templates = model.templates();

    type("vitex");
    EXPECT_TRUE(press(Qt::Key_Backspace));
    EXPECT_FALSE(press(Qt::Key_R, Qt::ControlModifier, "\x12"));
    EXPECT_EQ(templates.query(), "vite");
    EXPECT_TRUE(press(Qt::Key_Enter, Qt::KeypadModifier));
    EXPECT_EQ(model.stage(), Stage::Naming);

    EXPECT_FALSE(press(Qt::Key_A, {}, "a")) << "Letters belong to the name field";
    EXPECT_TRUE(press(Qt::Key_Escape));
    EXPECT_EQ(model.stage(), Stage::Choosing);
    EXPECT_EQ(templates.query(), "vite");

    type("zz");
    EXPECT_TRUE(press(Qt::Key_Return)) << "Nothing to choose, and nothing else happens";
    EXPECT_EQ(model.stage(), Stage::Choosing);
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    press(Qt::Key_Return);
    model.setProjectName("demo");
    press(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(eventually([&] { return model.stage() == Stage::Done; }));

    EXPECT_FALSE(press(Qt::Key_F, {}, "f"));
    EXPECT_TRUE(desktop.workspace.revealed.isEmpty());
    EXPECT_TRUE(press(Qt::Key_F, Qt::ControlModifier));
    EXPECT_EQ(desktop.workspace.revealed, QStringList{QDir::home().filePath("Workspace/demo")});
    EXPECT_TRUE(panel().isVisible());

    // A summon in any stage only hides it, and the next one starts at the grid.
    controller.toggle();
    EXPECT_FALSE(panel().isVisible());
    controller.toggle();
    EXPECT_EQ(model.stage(), Stage::Choosing);
    EXPECT_EQ(templates.query(), "");
    EXPECT_EQ(templates.selected()->id, "Web App Vite React");
    EXPECT_EQ(panel().height(), 520 + 2 * 48);
}

} // namespace
} // namespace orv
