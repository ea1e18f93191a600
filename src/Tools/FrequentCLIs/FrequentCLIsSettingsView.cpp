#include "Tools/FrequentCLIs/FrequentCLIsSettingsView.h"

#include "Base/Async.h"
#include "Tools/FrequentCLIs/IconPickerGrid.h"
#include "Tools/Shared/CommandIconTile.h"
#include "UI/Kit.h"
#include "UI/Views/Reorderable.h"
#include "UI/Windows/Popover.h"

#include <QKeyEvent>

namespace orv {
namespace {

/// A selected row goes with either key that deletes; its fields keep both keys for their own text.
bool isDeleteKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Delete || event.key() == Qt::Key_Backspace;
}

class Editor : public Observable {
public:
    Editor(CommandStore& store, Published<std::optional<QUuid>>& focusCommandID)
        : m_store(store)
        , m_focusCommandID(focusCommandID)
    {
    }

    View view()
    {
        const auto ids = [this] {
            QList<QUuid> all;
            for (const CLICommand& command : m_store.commands())
                all.append(command.id);
            return all;
        };
        const ForEach rows = Reorderable(
            ids, [this](const QUuid& id, int) { return CommandRowEditor(id); },
            [this](int from, int to) { m_store.move(from, to); });
        return Column{Scroll(rows.spacing(2).padding(10)), Divider(), footer()}.observing(*this, m_store,
                                                                                          m_focusCommandID);
    }

private:
    template <typename T>
    Binding<T> field(const QUuid& id, T CLICommand::*member)
    {
        return {[=, this] { return m_store.command(id).*member; },
                [=, this](const T& value) {
                    CLICommand edited = m_store.command(id);
                    edited.*member = value;
                    m_store.replace(edited);
                }};
    }

    View iconButton(const QUuid& id)
    {
        const auto icon = field(id, &CLICommand::icon);
        const Button button = PlainButton(CommandIconTile([icon] { return CommandIcon::find(icon.get()); }, 26), {});
        return button.toolTip("Choose an icon").padding(2).radius(8).onClick([icon, anchor = button.element()] {
            showPopover(*anchor, [icon](const Action& close) {
                return IconPickerGrid(CommandIcon::find(icon.get()).id, [icon, close](const QString& chosen) {
                    icon.set(chosen);
                    close();
                });
            });
        });
    }

    View CommandRowEditor(const QUuid& id)
    {
        const auto selectOnFocus = [this, id](bool focused) {
            if (focused)
                publish(m_selection, id);
        };
        const auto pressReturn = field(id, &CLICommand::pressReturn);
        // A line break would run the command as it is typed, so Return only leaves the field.
        const TextEditor command = TextEditor("Command", field(id, &CLICommand::command), 3);
        const Row row{
            Symbol("line.3.horizontal").tertiary(),
            iconButton(id),
            TextField("Title", field(id, &CLICommand::title)).onFocusChange(selectOnFocus).width(186),
            command.style(TextStyle::Callout).monospaced().onFocusChange(selectOnFocus),
            Button(Symbol("return"), [pressReturn] { pressReturn.set(!pressReturn.get()); })
                .prominent(pressReturn.get)
                .checked(pressReturn.get)
                .padding(8, 0)
                .toolTip("Press Return after inserting (insert-and-run)"),
        };
        command.onSubmit([element = row.element()] { element->setFocus(); });
        return row.focusable(Qt::ClickFocus)
            .onFocusChange(selectOnFocus)
            .padding(8, 5)
            .radius(9)
            .background([this, id] { return m_selection == id ? Theme::faded(Theme::accent, 0.22) : Theme::clear; })
            .onKey([this](const QKeyEvent& event) { return isDeleteKey(event) && removeSelected(); })
            .onRefresh([this, id, row, command] { applyPendingFocus(id, *row.element(), *command.element()); });
    }

    void applyPendingFocus(const QUuid& id, Element& row, Element& commandField)
    {
        if (m_focusCommandID.get() != id)
            return;
        // Once the row is in its window. Only the window that shows takes the request.
        QTimer::singleShot(0, &row, [this, id, &row, &commandField] {
            if (!row.isVisible() || m_focusCommandID.get() != id)
                return;
            m_focusCommandID.set({});
            publish(m_selection, id);
            ScrollElement::enclosing(row)->reveal(row, ScrollElement::Anchor::Center, Motion::easeInOut(250ms));
            commandField.setFocus();
        });
    }

    bool removeSelected()
    {
        if (!m_selection)
            return false;
        m_store.remove(*std::exchange(m_selection, std::nullopt));
        return true;
    }

    View footer()
    {
        return Row{
            SymbolButton("plus", "Add a command", [this] { m_focusCommandID.set(m_store.addCommand()); }).padding(5),
            SymbolButton("minus", "Remove the selected command", [this] { removeSelected(); })
                .padding(5)
                .enabled([this] { return m_selection.has_value(); }),
            Spacer(),
            Text("Ctrl+E in the palette jumps here with that command focused — drag rows to reorder")
                .style(TextStyle::Caption)
                .secondary(),
        }
            .spacing(4)
            .padding({12, 8, 16, 8});
    }

    CommandStore& m_store;
    Published<std::optional<QUuid>>& m_focusCommandID;
    std::optional<QUuid> m_selection;
};

} // namespace

View FrequentCLIsSettingsView(CommandStore& store, Published<std::optional<QUuid>>& focusCommandID)
{
    const auto editor = std::make_shared<Editor>(store, focusCommandID);
    return editor->view().owning(editor);
}

} // namespace orv
