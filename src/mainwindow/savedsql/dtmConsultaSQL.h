#pragma once

#include "core/db/JetConnection.h"
#include "core/db/JetRecordset.h"

#include <QList>
#include <QString>

#include <atomic>

class MessageService;
class TSessao;

// The saved SQL queries (table ConsultasSQL) and the running of one of them.
// The user's statement runs on a read-only connection of its own, one
// statement at a time, under an authorizer that never lets it read the
// notes, the passwords and the mail settings, nor the testimonies, the
// prayer needs or the finance tables without their permissions; the text
// rules before it give the user the reason in plain words.
class TdmConsultaSQL
{
public:
    struct Consulta
    {
        int codigo = 0;
        QString nome;
        QString textoSQL;
    };
    enum class Edicao { Navegando, Inclusao, Alteracao };

    // Results longer than this are cut, and the status says so.
    static constexpr int kLimiteDeRegistros = 100000;
    // No text or value a query reads or makes may be longer (in bytes).
    static constexpr int kMaiorValor = 64 * 1024 * 1024;

    // Opens the read-only connection on the session's database file.
    TdmConsultaSQL(TSessao &sessao, MessageService &messages);

    // The saved queries by name, and the current one.
    const QList<Consulta> &Consultas() const { return m_consultas; }
    const Consulta *Atual() const;
    int IndiceAtual() const { return m_atual; }
    Edicao EstadoDeEdicao() const { return m_edicao; }
    const QString &NomeLembrado() const { return m_nomeLembrado; }
    void Escolhe(int index);

    // What the window's actions may do now.
    bool PodeIncluir() const { return m_edicao == Edicao::Navegando; }
    bool PodeAlterarOuExcluir() const { return m_edicao == Edicao::Navegando && !m_consultas.isEmpty(); }
    bool EmEdicao() const { return m_edicao != Edicao::Navegando; }

    void Novo();
    void Altera();
    // Asks the name and saves the text; false leaves the edit open.
    bool Salva(const QString &texto);
    void Cancela();
    // Asks first; the last query by name becomes current.
    bool Exclui();
    // Whether the window may close (asks when an edit is open).
    bool PodeFechar();

    // The popup of the home list: stores its statement as a new query.
    void SalvaSQLDaLista(const QString &statement);

    // Why the statement may not run, or empty when it may.
    QString Recusa(const QString &sql);
    // The text rules and then the query; false after the user was told why.
    bool Executa(const QString &sql);
    // The query alone, for a worker thread (throws DbError); Recusa first.
    JetRecordset ConsultaSomenteLeitura(const QString &sql);
    // Stops a query that runs on another thread.
    void Interrompe();
    bool FoiInterrompida() const { return m_interrompida; }
    // The message of a failed run.
    static QString MensagemDeErro(const QString &reason);

    const JetRecordset &Resultado() const { return m_resultado; }
    bool ResultadoCortado() const { return m_resultado.RecordCount() > kLimiteDeRegistros; }
    int RegistrosNoResultado() const;
    QString TextoDoStatus() const;
    void SetResultado(JetRecordset resultado) { m_resultado = std::move(resultado); }

private:
    void carrega();
    void recarrega(int codigoAtual);
    QStringList camposProtegidos();
    QStringList camposDasTabelas(const QStringList &tables) const;

    TSessao &m_sessao;
    MessageService &m_messages;
    JetConnection m_leitura;
    QList<Consulta> m_consultas;
    int m_atual = -1;
    Edicao m_edicao = Edicao::Navegando;
    QString m_nomeLembrado;
    JetRecordset m_resultado;
    std::atomic<bool> m_interrompida{false};
};
