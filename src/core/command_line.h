#pragma once

#include "core/date.h"
#include "core/result.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>
#include <optional>

namespace tw {

// The command-line grammar of every program of the system (tippwerk-cli and
// its commands, tippwerk-print, tippwerk-service): long options only,
// "--name VALUE" or "--name=VALUE", one option meaning one thing with one
// set of values wherever it is accepted. Errors name the option.
class CommandLine
{
public:
    // `usage` is the first help line after "Usage: " ("tippwerk-cli stats NAME
    // [options]"); `description` follows it.
    CommandLine(QString usage, QString description);

    CommandLine& add(const QCommandLineOption& option);
    CommandLine& add(const QList<QCommandLineOption>& options);
    // Text after the option list (examples, file layouts).
    CommandLine& epilogue(const QString& text);

    // False for an unknown option, a missing value or a stray argument
    // (when no positional arguments are expected); error() then says which.
    bool parse(const QStringList& arguments, int maxPositional = 0);
    const QString& error() const { return m_error; }
    bool helpRequested() const;
    QString helpText() const;

    bool isSet(const QString& name) const { return m_parser->isSet(name); }
    QString value(const QString& name) const { return m_parser->value(name); }
    QStringList values(const QString& name) const { return m_parser->values(name); }
    QStringList positional() const { return m_parser->positionalArguments(); }

    // Typed values. A value outside its range is refused, never clamped:
    // the program would silently use something else than was asked for.
    Result<int> number(const QString& name, int min, int max) const;
    Result<std::optional<int>> optionalNumber(const QString& name, int min, int max) const;
    Result<std::optional<DayCount>> date(const QString& name) const;
    // A value that must be given.
    Result<QString> required(const QString& name) const;
    // A date that must be given.
    Result<DayCount> requiredDate(const QString& name) const;

private:
    QString m_usage;
    QString m_description;
    QString m_epilogue;
    QList<QCommandLineOption> m_options;
    std::unique_ptr<QCommandLineParser> m_parser; // held apart so a grammar can be returned
    QString m_error;
};

// The draw days of a slip: "sa", "mi", "sami" (also written "sa,mi", "misa"
// or "mi,sa") and "none".
struct DayChoice
{
    bool samstag = true;
    bool mittwoch = false;
};
Result<DayChoice> parseDayChoice(const QString& text);

// A game check box of the print dialog: "yes", "no" or "grey" (the third
// state, where the slip gets no cross for the game; only printing has it,
// everywhere else grey is "no" as in the window).
enum class GameChoice { No, Yes, Grey };
Result<GameChoice> parseGameChoice(const QString& text);

// Seven digits, as the print dialog's digit fields hold a slip number.
bool isSevenDigits(const QString& text);

// The options several commands share; each has one meaning everywhere.
namespace options {

QCommandLineOption help();
// The draw file (default: Zahlen08.dat in Home, which a first use fills
// with the bundled history as the program's first start does); `use` says
// what the command reads it for, when that is not plain.
QCommandLineOption drawFile(const QString& use = {});
// --file where a command reads no draw file: taken and not used, so one
// command line serves every command; `reason` says why it is not read.
QCommandLineOption unreadDrawFile(const QString& reason);
// The settings file (default: the user's settings of the program).
QCommandLineOption settings();
QCommandLineOption tips();
QCommandLineOption days();
QCommandLineOption spiel77();
QCommandLineOption super6();
QCommandLineOption glueck();
QCommandLineOption slipNumber(const QString& description);
QCommandLineOption seed(const QString& description);
QCommandLineOption date(const QString& description);
QCommandLineOption from(const QString& description);
QCommandLineOption setting();
// The payout store (default: Quoten.sqlite in Home).
QCommandLineOption payoutStore();

} // namespace options

// The game options read together: Spiel 77, Super 6, Glücksspirale.
struct GameChoices
{
    GameChoice spiel77 = GameChoice::No;
    GameChoice super6 = GameChoice::No;
    GameChoice glueck = GameChoice::No;
};
Result<GameChoices> gameChoices(const CommandLine& line);
Result<DayChoice> dayChoice(const CommandLine& line);

// What a command of tippwerk-cli is run with.
struct CommandContext
{
    using HomeDrawFile = std::function<Result<QString>()>;

    QTextStream& out;
    QTextStream& err;
    QString home; // the program folder, with its separator
    // The draw file in Home, made ready as the program's first start makes
    // it (an old file converted, the bundled history on a first use).
    HomeDrawFile homeDrawFile;
    DayCount today = 0;
    // "tippwerk-cli": the prefix of every error line.
    QString program = QStringLiteral("tippwerk-cli");
    // The payout store in Home, made ready as the first start makes it (the
    // payouts of the bundled archive export on a first use). None: Home's
    // store as it is.
    HomeDrawFile homePayoutStore = {};

    // Prints "program: message" on the error stream; returns `exitCode`.
    int fail(const QString& message, int exitCode = 1) const;
};

// Parses a command's arguments. Nothing when the command is to run; else
// its exit code: 0 after printing the help, 2 after a usage error.
std::optional<int> parseCommand(CommandLine& line, const QStringList& arguments,
                                const CommandContext& context, int maxPositional = 0);

// --file when given, else the draw file in Home.
Result<QString> commandDrawFile(const CommandLine& line, const CommandContext& context);
// --settings when given, else the user's settings file.
QString commandSettingsPath(const CommandLine& line);

} // namespace tw
