#pragma once

#include <QString>
#include <QStringList>

class JetConnection;

// The steps a database has been through, kept in the database itself, so
// that a lost settings file never re-runs a conversion and a restored older
// copy is brought forward. A database made before this record existed adopts
// the flags of the settings file the first time it is seen.
class UpgradeRecord
{
public:
    static const QString &TableName();
    static const QString &UnfinishedTableName();
    static const QString &FactsTableName();

    explicit UpgradeRecord(JetConnection &db) : m_db(db) {}

    bool Exists() const;
    void Create();
    QStringList DoneSteps() const;
    bool IsDone(const QString &flag) const;
    // Inside the caller's transaction, where it has one.
    void MarkDone(const QString &flag);
    // The step runs again at the next start (an administrator asked for it).
    void Forget(const QString &flag);

    // An upgrade begun and not yet brought to its end (every step done): the
    // copies taken before it are the ones to keep.
    bool UpgradeUnfinished() const;
    void MarkUpgradeStarted();
    // Also forgets the facts of the steps.
    void MarkUpgradeFinished();

    // What a step found or did that a later step of the same upgrade must
    // know, kept with the step's own transaction so that a restart between
    // the two still knows it.
    QStringList Facts() const;
    void RememberFact(const QString &fact);

private:
    JetConnection &m_db;
};
