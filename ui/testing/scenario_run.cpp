// The `run` step: another program (often a second start of this one) runs while the event
// loop goes on, so that this program can serve what the other asks of it; its output and
// exit status go into the transcript.
#include "ui/testing/scenario_input.h"
#include "ui/testing/scenario_runner.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace q3v::ui::testing {

namespace {

constexpr int kRunLimitMs = 60000;

// "self" is this program; a bare name is looked up beside it, then among the staged programs.
QString ProgramPath(const std::string& name) {
    if (name == "self") return QCoreApplication::applicationFilePath();
    const QString n = QString::fromStdString(name);
    if (n.contains('/')) return n;
    for (const QString& dir : {QCoreApplication::applicationDirPath(), qEnvironmentVariable("Q3V_SCENARIO_BIN")}) {
        if (dir.isEmpty()) continue;
        const QFileInfo f(dir + "/" + n);
        if (f.isExecutable()) return f.absoluteFilePath();
    }
    return n;
}

} // namespace

HookResult ScenarioRunner::run(const RunStep& r) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The other program must not run this scenario too.
    for (const QString& key : env.keys())
        if (key.startsWith("Q3V_SCENARIO") && key != "Q3V_SCENARIO_BIN" && key != "Q3V_SCENARIO_EXPECTED")
            env.remove(key);
    const QString work = QDir::currentPath();
    for (const std::string& e : r.env) {
        const QString entry = QString::fromStdString(e).replace("@W@", work).replace("@TMP@", QDir::tempPath());
        const qsizetype eq = entry.indexOf('=');
        env.insert(entry.left(eq), entry.mid(eq + 1));
    }
    // With a scenario of its own the other program is a second user at the same screen: it
    // plays that file, and its transcript joins this one when it ends.
    QString other_transcript;
    if (!r.scenario.empty()) {
        const QString name = QFileInfo(QString::fromStdString(r.scenario)).fileName();
        other_transcript = QDir(QDir::tempPath()).filePath(name + "-transcript.txt");
        QFile::remove(other_transcript);
        env.insert("Q3V_SCENARIO", work + "/" + QString::fromStdString(r.scenario));
        env.insert("Q3V_SCENARIO_TRANSCRIPT", other_transcript);
        env.insert("Q3V_SCENARIO_CASE", options_.case_name + "-" + name);
    }
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QStringList args;
    // Arguments name the work folder as the env values do (a bus command's full path).
    for (size_t i = 1; i < r.argv.size(); ++i)
        args << QString::fromStdString(r.argv[i]).replace("@W@", work).replace("@TMP@", QDir::tempPath());
    process.start(ProgramPath(QString::fromStdString(r.argv[0])
                                  .replace("@W@", work)
                                  .replace("@TMP@", QDir::tempPath())
                                  .toStdString()),
                  args);
    if (!process.waitForStarted(10000)) return HookError{"cannot start " + r.argv[0]};
    const bool ended = WaitInStep([&] { return process.state() == QProcess::NotRunning; }, kRunLimitMs);
    if (!ended) {
        process.kill();
        process.waitForFinished(5000);
        return HookError{r.argv[0] + " did not end within " + std::to_string(kRunLimitMs / 1000) + " s"};
    }
    // A second program with windows of its own took the focus; this one gets it back, as the
    // user's click on it would give it.
    if (!r.scenario.empty()) {
        if (QWidget* main = ScenarioMainWindow()) {
            main->raise();
            main->activateWindow();
            WaitInStep([] { return QApplication::activeWindow() != nullptr; }, 2000);
        }
    }
    const QString output = QString::fromUtf8(process.readAll());
    for (const QString& line : output.split('\n', Qt::SkipEmptyParts)) add("  | " + line.toStdString());
    if (!other_transcript.isEmpty()) {
        QFile t(other_transcript);
        if (t.open(QIODevice::ReadOnly))
            for (const QByteArray& line : t.readAll().split('\n'))
                if (!line.isEmpty()) add("  > " + line.toStdString());
    }
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    add("  exit " + std::to_string(status));
    if (status != r.exit)
        return HookError{r.argv[0] + " ended with " + std::to_string(status) + ", not " + std::to_string(r.exit)};
    return std::nullopt;
}

} // namespace q3v::ui::testing
