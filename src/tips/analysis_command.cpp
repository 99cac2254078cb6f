#include "tips/analysis_command.h"

#include "core/messages.h"
#include "core/settings_store.h"
#include "draws/draw_file.h"
#include "evaluation/draw_similarity.h"
#include "tips/generate_command.h"
#include "tips/historical_analysis.h"
#include "tips/parameter_names.h"

#include <QDate>

#include <optional>

namespace tw::tips {

namespace {

// The options both analyses share, and the rest for the command itself.
struct CommonOptions
{
    QString file;
    QString settingsPath = SettingsStore::defaultPath();
    std::optional<DayCount> from;
};

// Reads the shared option at args[i], moving i past its value. Nothing when
// args[i] is no shared option; otherwise the error text, empty when it was read.
std::optional<QString> readCommonOption(const QStringList& args, int& i, CommonOptions& o)
{
    const QString& a = args[i];
    const auto value = [&]() -> std::optional<QString> {
        if (i + 1 >= args.size())
            return std::nullopt;
        return args[++i];
    };
    if (a == QLatin1String("--from")) {
        const auto v = value();
        o.from = v ? parseShortDate(*v) : std::nullopt;
        return o.from ? QString() : QStringLiteral("--from needs a date DD.MM.YYYY");
    }
    if (a == QLatin1String("--file")) {
        const auto v = value();
        if (!v)
            return QStringLiteral("--file needs a path");
        o.file = *v;
        return QString();
    }
    if (a == QLatin1String("--settings")) {
        const auto v = value();
        if (!v)
            return QStringLiteral("--settings needs a path");
        o.settingsPath = *v;
        return QString();
    }
    return std::nullopt;
}

} // namespace

int runAnalyseCommand(const QStringList& args, const QString& defaultDrawFile, QTextStream& out,
                      QTextStream& err)
{
    auto fail = [&err](const QString& message) {
        err << "tippwerk-cli: " << message << Qt::endl;
        return 1;
    };
    CommonOptions o;
    o.file = defaultDrawFile;
    std::optional<std::int32_t> seed;
    bool onlyAfterThree = false;
    QList<std::pair<QString, int>> overrides;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (const auto common = readCommonOption(args, i, o)) {
            if (!common->isEmpty())
                return fail(*common);
        } else if (a == QLatin1String("--seed")) {
            const auto v = value();
            bool ok = false;
            const int s = v ? v->trimmed().toInt(&ok) : 0;
            if (!ok)
                return fail(QStringLiteral("--seed needs a 32-bit integer"));
            seed = s;
        } else if (a == QLatin1String("--set")) {
            const auto v = value();
            const auto setting = v ? parseParameterOverride(*v) : std::nullopt;
            if (!setting)
                return fail(QStringLiteral("--set needs NAME=X with a generator setting, e.g. UpDown7=1"));
            overrides.append(*setting);
        } else if (a == QLatin1String("--only-after-three")) {
            onlyAfterThree = true;
        } else {
            return fail(QStringLiteral("analyse: unknown argument %1").arg(a));
        }
    }
    if (!o.from)
        return fail(QStringLiteral("analyse needs --from DD.MM.YYYY"));
    if (!seed)
        return fail(QStringLiteral("analyse needs --seed N"));

    const auto history = draws::readDrawFile(o.file);
    if (!history)
        return fail(history.error().message);
    const auto stored = storedGeneratorParameters(o.settingsPath);
    if (!stored)
        return fail(stored.error().message);
    ParameterAnalysisInput input;
    input.history = &*history;
    input.parameters = *stored;
    for (const auto& [name, x] : overrides)
        assignParameter(input.parameters, name, x);
    input.parameters.DateTimePicker1 = *o.from;
    input.glueckszahl = *seed;
    input.onlyAfterThree = onlyAfterThree;
    input.today = dayCount(QDate::currentDate());
    input.messages = defaultMessageTable();
    const ParameterAnalysisResult result = runParameterAnalysis(input);
    out << result.report;
    out.flush();
    return 0;
}

int runSimilarityCommand(const QStringList& args, const QString& defaultDrawFile, QTextStream& out,
                         QTextStream& err)
{
    auto fail = [&err](const QString& message) {
        err << "tippwerk-cli: " << message << Qt::endl;
        return 1;
    };
    CommonOptions o;
    o.file = defaultDrawFile;
    int threshold = 6;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (const auto common = readCommonOption(args, i, o)) {
            if (!common->isEmpty())
                return fail(*common);
        } else if (a == QLatin1String("--threshold")) {
            const auto v = value();
            const auto k = v ? evaluation::parseStopThreshold(*v) : std::nullopt;
            if (!k)
                return fail(QStringLiteral("--threshold needs a whole number"));
            threshold = *k;
        } else {
            return fail(QStringLiteral("similarity: unknown argument %1").arg(a));
        }
    }
    if (!o.from)
        return fail(QStringLiteral("similarity needs --from DD.MM.YYYY"));

    const auto history = draws::readDrawFile(o.file);
    if (!history)
        return fail(history.error().message);
    const auto stored = storedGeneratorParameters(o.settingsPath);
    if (!stored)
        return fail(stored.error().message);
    evaluation::SimilarityInput input;
    input.history = &*history;
    input.picked = *o.from;
    input.statisticsStart = stored->DateTimePicker2;
    input.filter = {stored->CheckBox16, stored->CheckBox17};
    input.threshold = threshold;
    const QStringList messages = defaultMessageTable();
    const auto listMatch = [&err](const evaluation::SimilarityMatch& m) {
        err << formatShortDate(m.analysed) << ": " << m.hits << " hits with " << formatShortDate(m.earlier)
            << '\n';
        return true;
    };
    const evaluation::SimilarityResult result = evaluation::runSimilarityAnalysis(input, listMatch);
    err.flush();
    for (const QString& line : evaluation::similarityReport(result, messages))
        out << line << '\n';
    out.flush();
    return 0;
}

} // namespace tw::tips
