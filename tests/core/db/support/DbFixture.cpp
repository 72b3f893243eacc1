/*
 * Small database for the tests of the database layer, made anew for each fixture object. The
 * constructor creates the file, opens m_db on it and fills four tables with rows picked for their
 * edge cases: accents, nulls, dates with and without a time, repeated keys to group by. rowsText
 * turns a recordset into one string, so that a test can compare a whole result at once.
 */
#include "support/DbFixture.h"
#include "core/db/JetTransaction.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

QString DbFixture::scratchFolder()
{
    // On Linux /dev/shm is kept in memory, which spares the disk; where it is absent or not
    // writable the usual temporary folder serves.
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
}

QString DbFixture::scratchTemplate()
{
    return scratchFolder() + QStringLiteral("/quorvelle-db-XXXXXX");
}

DbFixture::DbFixture()
{
    m_path = m_dir.filePath(QStringLiteral("Quorvelle.mdb"));
    JetConnection::CreateDatabase(m_path);
    m_db.Open(m_path);
    // Order counts: Pessoas has an AutoIncrement key, so its rows get 1, 2, 3 and so on as
    // inserted, and Membros refers to those numbers. Its row (5, 3) puts Álvaro in Coral; a person
    // inserted earlier in the list would shift that. The two "Saída" names differ only by an
    // accent and must both pass the unique index on Nome.
    const QStringList statements = {
        QStringLiteral("CREATE TABLE Pessoas (Codigo AutoIncrement CONSTRAINT PrimaryKey PRIMARY KEY, "
                       "Nome Text(50) NOT NULL, Apelido Text(10), Obs Memo, DataNasc DateTime, Ativo Text(1), "
                       "Valor Currency)"),
        QStringLiteral("CREATE UNIQUE INDEX Nome ON Pessoas (Nome)"),
        QStringLiteral("CREATE TABLE Equipes (Codigo Integer CONSTRAINT PK PRIMARY KEY, Nome Text(30))"),
        QStringLiteral("CREATE INDEX Nome ON Equipes (Nome)"),
        QStringLiteral("CREATE TABLE Membros (CodEquipe Integer, CodPessoa Integer, "
                       "CONSTRAINT PrimaryKey PRIMARY KEY (CodEquipe, CodPessoa))"),
        QStringLiteral("CREATE TABLE Vendas (Pessoa Text(20), Mes Integer, Valor Double)"),
        QStringLiteral("INSERT INTO Pessoas (Nome, Obs, DataNasc, Ativo, Valor) VALUES (\"JOÃO PEDRO\", \"0012\", #2008/3/5#, \"S\", 10.5)"),
        QStringLiteral("INSERT INTO Pessoas (Nome, Apelido, DataNasc, Ativo) VALUES (\"Beatriz\", \"Bia\", #2008/3/5 14:7:0#, \"N\")"),
        QStringLiteral("INSERT INTO Pessoas (Nome, Ativo) VALUES (\"Álvaro\", \"S\")"),
        QStringLiteral("INSERT INTO Pessoas (Nome) VALUES (\"Saída de coro\")"),
        QStringLiteral("INSERT INTO Pessoas (Nome) VALUES (\"Saída de côro\")"),
        QStringLiteral("INSERT INTO Pessoas (Nome) VALUES (\"Zé\")"),
        QStringLiteral("INSERT INTO Equipes (Codigo, Nome) VALUES (1, \"Louvor\")"),
        QStringLiteral("INSERT INTO Equipes (Codigo, Nome) VALUES (5, \"Coral\")"),
        QStringLiteral("INSERT INTO Membros (CodEquipe, CodPessoa) VALUES (1, 1)"),
        QStringLiteral("INSERT INTO Membros (CodEquipe, CodPessoa) VALUES (1, 2)"),
        QStringLiteral("INSERT INTO Membros (CodEquipe, CodPessoa) VALUES (5, 3)"),
        QStringLiteral("INSERT INTO Vendas VALUES (\"Ana\", 1, 10)"),
        QStringLiteral("INSERT INTO Vendas VALUES (\"Ana\", 1, 5)"),
        QStringLiteral("INSERT INTO Vendas VALUES (\"Ana\", 2, 7)"),
        QStringLiteral("INSERT INTO Vendas VALUES (\"Bruno\", 2, 3)"),
    };
    // One transaction for the whole set; Commit is reached only when no statement has thrown.
    JetTransaction transaction(m_db);
    for (const QString &sql : statements)
        m_db.Execute(sql);
    transaction.Commit();
}

QString DbFixture::rowsText(const JetRecordset &rs)
{
    // Values are joined by "|" and rows by ";": two rows of two columns read "1|Louvor;5|Coral".
    // No rows give an empty string.
    QStringList rows;
    for (const auto &row : rs.rows()) {
        QStringList values;
        for (const QVariant &v : row) {
            // Null is spelled out to tell it from an empty text, which prints as nothing. Dates
            // always carry a time, so #2008/3/5# reads "2008-03-05 00:00:00".
            if (!v.isValid() || v.isNull())
                values << QStringLiteral("<null>");
            else if (v.typeId() == QMetaType::QDateTime)
                values << v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            else
                values << v.toString();
        }
        rows << values.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char(';'));
}
