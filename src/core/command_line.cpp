#include "core/command_line.h"

#include "core/settings_store.h"

#include <algorithm>

namespace tw {

namespace {

constexpr int kHelpWidth = 79;
constexpr int kOptionColumn = 28;

QString optionNames(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += u' ' + option.valueName();
    return text;
}

// Words of `text` filled into lines of `width`; "\n" in the text breaks a line.
QStringList wrapped(const QString& text, int width)
{
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        QString line;
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
                lines << line;
                line.clear();
            }
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        lines << line;
    }
    return lines;
}

} // namespace

CommandLine::CommandLine(QString usage, QString description)
    : m_usage(std::move(usage)), m_description(std::move(description)),
      m_parser(std::make_unique<QCommandLineParser>())
{
    m_parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser->setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    add(options::help());
}

CommandLine& CommandLine::add(const QCommandLineOption& option)
{
    m_options << option;
    m_parser->addOption(option);
    return *this;
}

CommandLine& CommandLine::add(const QList<QCommandLineOption>& list)
{
    for (const QCommandLineOption& option : list)
        add(option);
    return *this;
}

CommandLine& CommandLine::epilogue(const QString& text)
{
    m_epilogue = text;
    return *this;
}

bool CommandLine::parse(const QStringList& arguments, int maxPositional)
{
    m_error.clear();
    // The parser skips the first argument as the program's name.
    if (!m_parser->parse(QStringList{m_usage.section(u' ', 0, 0)} + arguments)) {
        QStringList unknown = m_parser->unknownOptionNames();
        for (QString& name : unknown)
            name = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        m_error = unknown.isEmpty()
                      ? m_parser->errorText()
                      : QStringLiteral("unknown option %1").arg(unknown.join(QStringLiteral(", ")));
        return false;
    }
    if (helpRequested())
        return true;
    const QStringList stray = m_parser->positionalArguments();
    if (stray.size() > maxPositional) {
        m_error = QStringLiteral("unexpected argument \"%1\"").arg(stray.value(maxPositional));
        return false;
    }
    return true;
}

bool CommandLine::helpRequested() const
{
    return m_parser->isSet(QStringLiteral("help"));
}

QString CommandLine::helpText() const
{
    QString text = QStringLiteral("Usage: ") + m_usage + u'\n';
    if (!m_description.isEmpty())
        text += u'\n' + wrapped(m_description, kHelpWidth).join(u'\n') + u'\n';
    text += QStringLiteral("\nOptions:\n");
    for (const QCommandLineOption& option : m_options) {
        if (option.flags() & QCommandLineOption::HiddenFromHelp)
            continue;
        QString names = QStringLiteral("  ") + optionNames(option);
        const QStringList description = wrapped(option.description(), kHelpWidth - kOptionColumn);
        if (names.size() >= kOptionColumn) {
            text += names + u'\n';
            names.clear();
        }
        for (const QString& line : description) {
            text += names.leftJustified(kOptionColumn) + line + u'\n';
            names.clear();
        }
    }
    if (!m_epilogue.isEmpty())
        text += u'\n' + m_epilogue + (m_epilogue.endsWith(u'\n') ? QString() : QStringLiteral("\n"));
    return text;
}

Result<int> CommandLine::number(const QString& name, int min, int max) const
{
    const QString text = value(name).trimmed();
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < min || n > max)
        return Error{QStringLiteral("--%1: \"%2\" is not a whole number from %3 to %4")
                         .arg(name, value(name))
                         .arg(min)
                         .arg(max)};
    return n;
}

Result<std::optional<int>> CommandLine::optionalNumber(const QString& name, int min, int max) const
{
    if (!isSet(name))
        return std::optional<int>();
    auto n = number(name, min, max);
    if (!n)
        return n.error();
    return std::optional<int>(*n);
}

Result<std::optional<DayCount>> CommandLine::date(const QString& name) const
{
    if (!isSet(name))
        return std::optional<DayCount>();
    const auto day = parseShortDate(value(name).trimmed());
    if (!day)
        return Error{QStringLiteral("--%1: \"%2\" is not a date DD.MM.YYYY").arg(name, value(name))};
    return std::optional<DayCount>(*day);
}

Result<QString> CommandLine::required(const QString& name) const
{
    if (!isSet(name) || value(name).isEmpty())
        return Error{QStringLiteral("--%1 is needed (see --help)").arg(name)};
    return value(name);
}

Result<DayCount> CommandLine::requiredDate(const QString& name) const
{
    const auto day = date(name);
    if (!day)
        return day.error();
    if (!*day)
        return Error{QStringLiteral("--%1 DD.MM.YYYY is needed (see --help)").arg(name)};
    return **day;
}

Result<DayChoice> parseDayChoice(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("sa"))
        return DayChoice{true, false};
    if (t == QLatin1String("mi"))
        return DayChoice{false, true};
    if (t == QLatin1String("sami") || t == QLatin1String("misa") || t == QLatin1String("sa,mi") ||
        t == QLatin1String("mi,sa"))
        return DayChoice{true, true};
    if (t == QLatin1String("none"))
        return DayChoice{false, false};
    return Error{QStringLiteral("--days: \"%1\" is not sa, mi, sami (or sa,mi) or none").arg(text)};
}

Result<GameChoice> parseGameChoice(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("yes"))
        return GameChoice::Yes;
    if (t == QLatin1String("no"))
        return GameChoice::No;
    if (t == QLatin1String("grey"))
        return GameChoice::Grey;
    return Error{QStringLiteral("\"%1\" is not yes, no or grey").arg(text)};
}

bool isSevenDigits(const QString& text)
{
    return text.size() == 7 &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

namespace options {

QCommandLineOption help()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                              QStringLiteral("show this text"));
}

QCommandLineOption drawFile(const QString& use)
{
    return QCommandLineOption(
        QStringLiteral("file"),
        QStringLiteral("draw file") + (use.isEmpty() ? QString() : u' ' + use) +
            QStringLiteral(" (default: Zahlen08.dat in the program folder, which a first "
                           "use fills with the bundled history)"),
        QStringLiteral("PATH"));
}

QCommandLineOption unreadDrawFile(const QString& reason)
{
    return QCommandLineOption(QStringLiteral("file"),
                              QStringLiteral("accepted as by every command; ") + reason,
                              QStringLiteral("PATH"));
}

QCommandLineOption settings()
{
    return QCommandLineOption(QStringLiteral("settings"),
                              QStringLiteral("settings file (default: the program's, "
                                             "~/.config/Tippwerk/settings.reg)"),
                              QStringLiteral("FILE"));
}

QCommandLineOption tips()
{
    return QCommandLineOption(
        QStringLiteral("tips"),
        QStringLiteral("tip file (.hlt: saved tips, an older layout or a hand-over file)"),
        QStringLiteral("FILE"));
}

QCommandLineOption days()
{
    return QCommandLineOption(QStringLiteral("days"),
                              QStringLiteral("draw days: sa, mi, sami (also sa,mi) or none (default: sa)"),
                              QStringLiteral("DAYS"), QStringLiteral("sa"));
}

QCommandLineOption spiel77()
{
    return QCommandLineOption(QStringLiteral("spiel77"),
                              QStringLiteral("Spiel 77 played: yes, no or grey (default: no)"),
                              QStringLiteral("yes|no|grey"), QStringLiteral("no"));
}

QCommandLineOption super6()
{
    return QCommandLineOption(QStringLiteral("super6"),
                              QStringLiteral("Super 6 played: yes, no or grey (default: no)"),
                              QStringLiteral("yes|no|grey"), QStringLiteral("no"));
}

QCommandLineOption glueck()
{
    return QCommandLineOption(QStringLiteral("glueck"),
                              QStringLiteral("Glücksspirale played: yes, no or grey (default: no)"),
                              QStringLiteral("yes|no|grey"), QStringLiteral("no"));
}

QCommandLineOption slipNumber(const QString& description)
{
    return QCommandLineOption(QStringLiteral("losnr"), description, QStringLiteral("DIGITS"));
}

QCommandLineOption seed(const QString& description)
{
    return QCommandLineOption(QStringLiteral("seed"), description, QStringLiteral("N"));
}

QCommandLineOption date(const QString& description)
{
    return QCommandLineOption(QStringLiteral("date"), description, QStringLiteral("DD.MM.YYYY"));
}

QCommandLineOption from(const QString& description)
{
    return QCommandLineOption(QStringLiteral("from"), description, QStringLiteral("DD.MM.YYYY"));
}

QCommandLineOption payoutStore()
{
    return QCommandLineOption(
        QStringLiteral("store"),
        QStringLiteral("the payout store (default: Quoten.sqlite in the program folder)"),
        QStringLiteral("QUOTEN"));
}

QCommandLineOption setting()
{
    return QCommandLineOption(
        QStringLiteral("set"),
        QStringLiteral("one generator setting for this run by its settings name (UpDown7=100, Chekcbox28=0); "
                       "repeatable; values the window's controls cannot hold are refused"),
        QStringLiteral("NAME=X"));
}

} // namespace options

Result<GameChoices> gameChoices(const CommandLine& line)
{
    GameChoices out;
    const struct
    {
        const char* name;
        GameChoice GameChoices::*member;
    } games[] = {{"spiel77", &GameChoices::spiel77},
                 {"super6", &GameChoices::super6},
                 {"glueck", &GameChoices::glueck}};
    for (const auto& g : games) {
        const QString name = QString::fromLatin1(g.name);
        auto choice = parseGameChoice(line.value(name));
        if (!choice)
            return Error{QStringLiteral("--%1: ").arg(name) + choice.error().message};
        out.*g.member = *choice;
    }
    return out;
}

Result<DayChoice> dayChoice(const CommandLine& line)
{
    return parseDayChoice(line.value(QStringLiteral("days")));
}

int CommandContext::fail(const QString& message, int exitCode) const
{
    err << program << ": " << message << Qt::endl;
    return exitCode;
}

std::optional<int> parseCommand(CommandLine& line, const QStringList& arguments,
                                const CommandContext& context, int maxPositional)
{
    if (!line.parse(arguments, maxPositional))
        return context.fail(line.error() + QStringLiteral(" (see --help)"), 2);
    if (line.helpRequested()) {
        context.out << line.helpText();
        context.out.flush();
        return 0;
    }
    return std::nullopt;
}

Result<QString> commandDrawFile(const CommandLine& line, const CommandContext& context)
{
    if (line.isSet(QStringLiteral("file"))) {
        if (line.value(QStringLiteral("file")).isEmpty())
            return Error{QStringLiteral("--file needs a path")};
        return line.value(QStringLiteral("file"));
    }
    if (!context.homeDrawFile)
        return Error{QStringLiteral("no draw file: give --file PATH")};
    return context.homeDrawFile();
}

QString commandSettingsPath(const CommandLine& line)
{
    return line.isSet(QStringLiteral("settings")) ? line.value(QStringLiteral("settings"))
                                                  : SettingsStore::defaultPath();
}

} // namespace tw
