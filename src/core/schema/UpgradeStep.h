#pragma once

#include <QString>
#include <QVector>

#include <functional>

class JetConnection;
class DdlRoutines;
class IniFile;
class MessageService;
class ClipboardService;

// What a step may touch while it runs.
struct UpgradeContext
{
    JetConnection &db;
    DdlRoutines &ddl;
    IniFile &shared;          // "QuorvelleRemoto.ini", where the step flags live
    MessageService &messages;
    QString programFolder;
    // What step 20 did in this same upgrade (step 220 looks at them); the
    // runner keeps them in the database with the step, so that a restart
    // between the two reads them back.
    bool rebuiltSongNameIndex = false;
    bool createdCaminhoFoto = false;
    // The logged-in user running the upgrade (the author of the notes that
    // step 307 moves), and where a step's report is copied (step 3012).
    QString userName = {};
    ClipboardService *clipboard = nullptr;
    // Told before each step that runs (its flag, its place in the phase from
    // 1, the phase's number of steps), so that a long upgrade shows where it is.
    std::function<void(const QString &flag, int index, int total)> progress = {};
};

// One step of the upgrade chain, as data for the runner.
struct UpgradeStep
{
    // Every step runs in one transaction with its record; the shapes differ
    // in what a failure that reaches the runner shows.
    enum class Shape {
        Transactional,      // errorMessage (followed by the error text unless showErrorText is false)
        WithoutTransaction, // the step catches nothing itself: the conversion error and the error text
        Silent,             // nothing: the step only rolls back
    };

    QString flag;            // the key of [Correcoes], e.g. "BD1", "Versao203"
    Shape shape;
    QString errorMessage;    // shown before the error text
    bool fatal;              // a failure ends the program
    std::function<void(UpgradeContext &)> run;
    // Transactional only: the error text follows errorMessage (a step whose
    // message stands alone, such as 231's, sets it false).
    bool showErrorText = true;
    // Runs after the step's commit, before its flag (step 30 deletes the
    // template files it loaded); empty for most steps.
    std::function<void(UpgradeContext &)> afterCommit = {};
};

using UpgradeSteps = QVector<UpgradeStep>;
