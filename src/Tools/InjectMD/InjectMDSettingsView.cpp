#include "Tools/InjectMD/InjectMDSettingsView.h"

#include "Core/Panels/SettingsPage.h"

namespace orv {
namespace {

/// The store, and which of its documents this page edits.
struct Page {
    InjectMDSettings& settings;
    std::optional<QUuid> editingID;

    /// The default, until the user picks another and again once that is removed.
    [[nodiscard]] QUuid editedID() const
    {
        return editingID && settings.document(*editingID) ? *editingID : settings.defaultDocumentID();
    }
};

Binding<QString> memberOf(InjectMDSettings& settings, const Value<QUuid>& id, QString MDDocument::*member)
{
    return {[&settings, id, member] { return settings.document(id()).value_or(MDDocument{}).*member; },
            [&settings, id, member](const QString& value) { settings.edit(id(), member, value); }};
}

View DocumentRow(Page& page, const QUuid& id)
{
    InjectMDSettings& settings = page.settings;
    const auto isDefault = [&settings, id] { return settings.defaultDocumentID() == id; };
    const auto mark = [isDefault] { return isDefault() ? "largecircle.fill.circle" : "circle"; };
    return Row{
        SymbolButton(mark, "Make this the default file", [&settings, id] { settings.setDefault(id); })
            .color([isDefault] { return isDefault() ? Theme::accent : Theme::secondary; }),
        TextField("File name", memberOf(settings, id, &MDDocument::fileName))
            .style(TextStyle::Callout)
            .monospaced()
            .maxWidth(220),
        Text("editing below").style(TextStyle::Caption2).tertiary().visible([&page, id] {
            return page.editedID() == id;
        }),
        Spacer(),
        SymbolButton("pencil", "Edit this file's template", [&page, id] { page.editingID = id; }),
        SymbolButton("trash", "Remove from the list (doesn't touch any project)",
                     [&settings, id] { settings.remove(id); })
            .enabled([&settings] { return settings.documents().size() > 1; }),
    }
        .spacing(10);
}

View FilesSection(Page& page)
{
    const auto ids = [&page] {
        QList<QUuid> ids;
        for (const MDDocument& document : page.settings.documents())
            ids.append(document.id);
        return ids;
    };
    return Dynamic(ids, [&page](const QList<QUuid>& listed) -> View {
        const Section section = Section().header("Files");
        for (const QUuid& id : listed)
            section.add(DocumentRow(page, id));
        return section.add(Row{Button("Add File", "plus", [&page] { page.editingID = page.settings.add(); })});
    });
}

View TemplateSection(InjectMDSettings& settings, const QUuid& id)
{
    const auto fileName = memberOf(settings, id, &MDDocument::fileName).get;
    const Binding<QString> text = memberOf(settings, id, &MDDocument::text);
    const auto builtInText = [fileName] { return InjectMDSettings::wellKnownTemplate(fileName()); };
    const Column editor{
        TextEditor(QString(), text)
            .named("Template")
            .style(TextStyle::Callout)
            .monospaced()
            .height(220)
            .padding(8)
            .radius(8)
            .background(Theme::black(0.25)),
        Button("Reset to default", [=] { text.set(builtInText().value_or(text.get())); })
            .small()
            .placed(Qt::AlignRight)
            .visible([builtInText] { return builtInText().has_value(); }),
    };
    return Section{editor.spacing(8)}.header([fileName] { return "Template — " + fileName(); });
}

} // namespace

View InjectMDSettingsView(InjectMDSettings& settings)
{
    const auto page = std::make_shared<Page>(Page{settings});
    const Form form{
        HowItWorks({
            {"clock.arrow.circlepath", "The project list is read from your Claude Code and Codex session history."},
            {"arrow.down.doc",
             "With more than one file configured you pick which file first, then the project; with one it goes "
             "straight to the project list."},
            {"checkmark.shield",
             "The ◉ file is the default — preselected in the picker. If the file already exists, you're asked before "
             "overwriting."},
        }),
        FilesSection(*page),
        // Each document gets an editor of its own, so that Undo cannot carry one's text into another.
        Dynamic([page] { return page->editedID(); },
                [&settings](const QUuid& id) { return TemplateSection(settings, id); }),
    };
    return SettingsPage("Inject MD",
                        "Press the shortcut to see every project you've run Claude Code or Codex in, then pick one to "
                        "drop a Markdown file straight into that folder.",
                        form.observing(settings).owning(page));
}

} // namespace orv
