/*
 * Turns the platform's file-dialog settings into a QFileDialog and reads the user's choice back.
 * configureFileDialog sets the mode, title, name filters, default suffix, overwrite question and
 * starting file. takeFileDialogChoice runs on the accepted dialog and writes the chosen path, with
 * the default extension where it has none, and the chosen filter's 1-based position back into the
 * settings. Filters are rebuilt from the platform's alternating description and pattern parts into
 * Qt's "description (patterns)" form.
 */
#include "qtgui/FileDialogRules.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTreeView>
#include <algorithm>

#include "qtgui/QtText.h"

namespace qtgui {
namespace {

// Flag of the platform's file dialog: ask before replacing an existing file.
constexpr long AskBeforeOverwrite = 2;
// Wide enough for the detail view's size, type and date columns beside a file name.
constexpr int FileDialogWidth = 800;

// The detail view's size, type and date columns as wide as what they show, never cut; the name
// column takes the rest.
void showDetailColumnsWhole(QFileDialog& dialog)
{
    // The detail view is found by its object name; where no child has that name, the dialog is
    // left as it is.
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (details == nullptr)
        return;
    QHeaderView* header = details->header();
    // Every column first sizes to its contents, then column 0, the name, stretches over the rest;
    // the last section's stretching is turned off so the date column keeps its content width.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // The dialog is only ever widened, to at least FileDialogWidth, never narrowed.
    dialog.resize(std::max(dialog.width(), FileDialogWidth), dialog.height());
}

QStringList caseInsensitivePatterns(const QString& patterns)
{
    QStringList result;
    const auto addOnce = [&result](const QString& pattern) {
        if (!result.contains(pattern))
            result.append(pattern);
    };
    // Patterns are split at ';' and trimmed, so " *.QBD ; *.txt" gives *.QBD, *.qbd, *.txt and
    // *.TXT, with addOnce dropping the repeated spellings.
    for (const QString& raw : patterns.split(u';', Qt::SkipEmptyParts)) {
        const QString pattern = raw.trimmed();
        if (pattern.isEmpty())
            continue;
        if (pattern == u"*.*") {
            addOnce(QStringLiteral("*"));
            continue;
        }
        addOnce(pattern);
        addOnce(pattern.toLower());
        addOnce(pattern.toUpper());
    }
    return result;
}

QString withoutTrailingPatternList(const QString& description)
{
    // Removes one trailing parenthesised group without nested parentheses: "Data Files (*.QBD)"
    // becomes "Data Files", so the patterns are not shown twice once the rebuilt list is appended.
    static const QRegularExpression trailingGroup(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QString plain = description;
    plain.remove(trailingGroup);
    return plain.trimmed();
}

// "QBD" and ".QBD" both name the extension QBD.
QString plainExtension(QString extension)
{
    // Every leading dot goes, so "..QBD" also gives "QBD".
    while (extension.startsWith(u'.'))
        extension.remove(0, 1);
    return extension;
}

} // namespace

QStringList qtNameFilters(const QString& platformFilter)
{
    QStringList filters;
    const QStringList parts = platformFilter.split(u'|');
    // Parts pair up as description then patterns; an odd last part is dropped, as is any pair
    // whose patterns are all blank.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = caseInsensitivePatterns(parts[i + 1]);
        if (patterns.isEmpty())
            continue;
        QString description = withoutTrailingPatternList(parts[i]);
        // An empty description gives just "(patterns)", with no leading space.
        if (!description.isEmpty())
            description += u' ';
        filters.append(description + u'(' + patterns.join(u' ') + u')');
    }
    return filters;
}

QString withDefaultExtension(const QString& path, const QString& defaultExtension)
{
    const QString extension = plainExtension(defaultExtension);
    // The file name is what follows the last '/', or the whole path when there is none (-1 + 1 =
    // 0). A name holding any dot counts as having an extension, and a path ending in '/' is
    // returned unchanged; "/tmp/data" with "QBD" gives "/tmp/data.QBD".
    const QString fileName = path.mid(path.lastIndexOf(u'/') + 1);
    if (extension.isEmpty() || fileName.isEmpty() || fileName.contains(u'.'))
        return path;
    return path + u'.' + extension;
}

void configureFileDialog(QFileDialog& dialog, const platform::FileDialog& settings)
{
    const bool saving = settings.kind == platform::FileDialog::Kind::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QString title = toQString(settings.title);
    dialog.setWindowTitle(!title.isEmpty() ? title : saving ? QStringLiteral("Save As") : QStringLiteral("Open"));

    const QStringList filters = qtNameFilters(toQString(settings.filter));
    dialog.setNameFilters(filters);
    // filterIndex counts from 1; a value of 0 or one beyond the list selects no filter explicitly.
    if (settings.filterIndex >= 1 && settings.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[settings.filterIndex - 1]);

    // Set on the dialog as well, so that the overwrite question asks about the name that will be used.
    dialog.setDefaultSuffix(plainExtension(toQString(settings.defaultExt)));
    // The overwrite question is turned off unless the platform's flags include AskBeforeOverwrite.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (settings.flags & AskBeforeOverwrite) == 0);
    if (!settings.fileName.empty())
        dialog.selectFile(pathTextToQString(settings.fileName));
    showDetailColumnsWhole(dialog);
}

std::string takeFileDialogChoice(const QFileDialog& dialog, platform::FileDialog& settings)
{
    const QStringList chosen = dialog.selectedFiles();
    // With nothing chosen, fileName becomes empty; otherwise the dialog's default suffix is
    // appended where the chosen name has no extension.
    const QString path = chosen.isEmpty() ? QString() : withDefaultExtension(chosen.first(), dialog.defaultSuffix());
    settings.fileName = pathTextFromQString(path);
    // The selected filter is looked up by its text and stored 1-based; if it is not found,
    // filterIndex keeps its old value.
    const qsizetype filter = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
    if (filter >= 0)
        settings.filterIndex = static_cast<int>(filter) + 1;
    return settings.fileName;
}

} // namespace qtgui
