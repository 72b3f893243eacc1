#include "tools/maintenance/VerificacaoDoBanco.h"

#include "core/db/JetFunctions.h"

#include <QFile>
#include <QStringList>

#include <sqlite3.h>

#include <memory>

namespace {

struct FechaBanco
{
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};

// The rows of a one-column statement; false, with SQLite's reason, on an error.
bool linhas(sqlite3 *db, const char *sql, QStringList &resultado, QString &erro)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        erro = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        resultado << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    if (rc != SQLITE_DONE)
        erro = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

} // namespace

QString VerificacaoDoBanco::Problema(const QString &caminho)
{
    sqlite3 *aberto = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(caminho).constData(), &aberto, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, FechaBanco> db(aberto);
    if (rc != SQLITE_OK)
        return QStringLiteral("o arquivo não pôde ser aberto como banco de dados");
    JetFunctions::registerAll(db.get());
    QStringList tabelas;
    QString erro;
    if (!linhas(db.get(), "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'Participantes'", tabelas,
                erro))
        return QStringLiteral("o arquivo não é um banco de dados válido (%1)").arg(erro);
    if (tabelas.isEmpty())
        return QStringLiteral("o arquivo não é um banco de dados do QUORVELLE");
    QStringList problemas;
    if (!linhas(db.get(), "PRAGMA integrity_check", problemas, erro))
        return QStringLiteral("o banco de dados está danificado (%1)").arg(erro);
    if (problemas != QStringList{QStringLiteral("ok")})
        return QStringLiteral("o banco de dados está danificado (%1)").arg(problemas.mid(0, 3).join(QStringLiteral("; ")));
    return QString();
}
