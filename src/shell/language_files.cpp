#include "shell/language_files.h"

#include "core/legacy_text.h"
#include "core/program_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tw::shell {

QString languageFilePath(const QString& home, const QString& fileName)
{
    return home + kLanguageFolder + QDir::separator() + fileName;
}

QString baseTablePath(const QString& home)
{
    return languageFilePath(home, kBaseTableName);
}

Result<QStringList> readLanguageLines(const QString& path)
{
    return readLegacyFile(path, TextFormat::LanguageFile);
}

namespace {

// nullopt for a missing file; an error only for one that is there but unreadable.
Result<std::optional<QStringList>> readOptional(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::optional<QStringList>{};
    auto lines = readLanguageLines(path);
    if (!lines)
        return lines.error();
    return std::optional<QStringList>(std::move(lines).value());
}

} // namespace

Result<LanguageFiles> readLanguageFiles(const QString& baseTableFile, const QString& code)
{
    LanguageFiles files;
    auto base = readOptional(baseTableFile);
    if (!base)
        return base.error();
    if (!base->has_value())
        return files;
    files.baseTableFound = true;
    files.baseTable = std::move(**base);

    const QString folder = QFileInfo(baseTableFile).path() + QDir::separator();
    const QString suffix = QLatin1Char('.') + code;
    const struct
    {
        QString path;
        std::optional<QStringList>* target;
    } optionals[] = {
        {baseTableFile + suffix, &files.translation},
        {folder + QStringLiteral("Radio1.txt") + suffix, &files.radio1},
        {folder + QStringLiteral("Radio2.txt") + suffix, &files.radio2},
        {folder + QStringLiteral("Radio3.txt") + suffix, &files.radio3},
        {folder + QStringLiteral("Radio4.txt") + suffix, &files.radio4},
        {folder + QStringLiteral("Radio5.txt") + suffix, &files.radio5},
        {folder + QStringLiteral("meldungen.txt") + suffix, &files.messages},
    };
    for (const auto& file : optionals) {
        auto lines = readOptional(file.path);
        if (!lines)
            return lines.error();
        *file.target = std::move(lines).value();
    }

    const QString textsPath = folder + programTextsFileName(code);
    if (QFileInfo(textsPath).isFile()) {
        QFile file(textsPath);
        if (!file.open(QIODevice::ReadOnly))
            return Error{uiText("language.texts_unreadable").arg(textsPath, file.errorString())};
        auto texts = parseProgramTexts(file.readAll());
        if (!texts)
            return Error{uiText("language.texts_unreadable").arg(textsPath, texts.error().message)};
        files.programTexts = std::move(texts).value();
    }
    return files;
}

} // namespace tw::shell
