#pragma once

#include <QString>
#include <QVariantMap>

class JetConnection;
class MessageService;

// The small schema routines the upgrade steps share, on the one connection.
class DdlRoutines
{
public:
    DdlRoutines(JetConnection &db, MessageService &messages) : m_db(db), m_messages(messages) {}

    bool ExisteTabela(const QString &table) const;
    bool ExisteCampoNaTabela(const QString &table, const QString &column) const;
    void CriaCampoNaTabela(const QString &table, const QString &column, const QString &type,
                           const QString &widthSuffix);
    void CriaCampoNotNullNaTabela(const QString &table, const QString &column,
                                  const QString &type, const QString &widthSuffix);
    // Runs the statement in a transaction of its own; an error propagates.
    void ExecutaConsulta(const QString &statement);
    // Runs the statement; an error is shown as "Erro na instrução: " and the
    // statement, and the caller goes on. Returns false when it failed. Inside
    // a transaction the statement has a savepoint of its own, so a failure
    // costs that statement only.
    bool ExecutaConsultaSemTransacao(const QString &statement, const QVariantMap &params = {});
    bool ExisteRelacionamento(const QString &name) const;
    void ExcluiRelacionamento(const QString &name);
    void ExcluiRelacionamentoComBaseNosCampos(const QString &table, const QString &column,
                                              const QString &referencedTable,
                                              const QString &referencedColumn);
    QString RetornaNomeIndiceParaOCampo(const QString &table, const QString &column) const;
    void ExcluiIndiceSeExistir(const QString &table, const QString &column);
    bool JaExisteFuncao(const QString &name) const;
    bool JaExistePermissao(const QString &name) const;
    // Copies a file over the destination; the database itself is copied
    // through the online backup by JetConnection, never with this.
    static bool CopiaArquivo(const QString &source, const QString &destination);

private:
    JetConnection &m_db;
    MessageService &m_messages;
};
