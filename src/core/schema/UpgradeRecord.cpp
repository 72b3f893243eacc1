#include "schema/UpgradeRecord.h"

#include "db/JetConnection.h"

const QString &UpgradeRecord::TableName()
{
    static const QString name = QStringLiteral("Quorvelle_Correcoes");
    return name;
}

bool UpgradeRecord::Exists() const
{
    return m_db.TableNames().contains(TableName(), Qt::CaseInsensitive);
}

void UpgradeRecord::Create()
{
    m_db.Execute(QStringLiteral("CREATE TABLE %1 (Chave Text(30) CONSTRAINT PrimaryKey PRIMARY KEY)")
                     .arg(TableName()));
}

QStringList UpgradeRecord::DoneSteps() const
{
    QStringList steps;
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Chave FROM %1").arg(TableName()));
    for (const auto &row : rs.rows())
        steps << row.at(0).toString();
    return steps;
}

bool UpgradeRecord::IsDone(const QString &flag) const
{
    return DoneSteps().contains(flag, Qt::CaseInsensitive);
}

void UpgradeRecord::MarkDone(const QString &flag)
{
    if (!IsDone(flag))
        m_db.Execute(QStringLiteral("INSERT INTO %1 (Chave) VALUES (:chave)").arg(TableName()),
                     {{QStringLiteral("chave"), flag}});
}
