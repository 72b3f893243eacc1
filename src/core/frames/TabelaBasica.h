#pragma once

#include "core/db/JetRecordset.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class JetConnection;
class MessageService;

// The rules of the small-table editor: one table of a single name column (and
// perhaps a code), its rows read in name order, new rows given their code,
// renames that carry the text to the rows that refer to it, and deletes
// refused while other tables still refer to the row.
class TabelaBasica
{
public:
    using NextKey = std::function<int(const QString &table)>;

    TabelaBasica(JetConnection &db, MessageService &messages, NextKey retornaValorChave);

    void SetNomeTabela(const QString &table) { m_tabela = table; }
    void SetNomeCampo(const QString &field) { m_campo = field; }
    void SetPossuiCampoCodigo(bool hasCode) { m_possuiCodigo = hasCode; }
    const QString &NomeTabela() const { return m_tabela; }
    const QString &NomeCampo() const { return m_campo; }
    bool PossuiCampoCodigo() const { return m_possuiCodigo; }

    // Reads every row again, in name order; the table and column must exist.
    void Abre();
    const JetRecordset &Registros() const { return m_rows; }
    int RecordCount() const { return m_rows.RecordCount(); }
    QString Texto(int row) const;
    int Localiza(const QString &text) const;

    // Each returns the row to position on afterwards (-1 for an empty table),
    // or nothing when nothing was saved or deleted (the user was told why, or
    // answered No).
    std::optional<int> Inclui(const QString &text);
    std::optional<int> Altera(int row, const QString &text);
    std::optional<int> Exclui(int row);
    // Called when a reference refuses a delete.
    void SetAoRecusarExclusao(std::function<void()> refused) { m_aoRecusar = std::move(refused); }

    // The code a new row gets: the table's counter, or the largest code plus
    // one, or none (0) when the table numbers its rows itself or has no code.
    QVariant CodigoNovo();

    // Tables whose text is the key that other tables refer to.
    bool TextoEhChave() const;

private:
    struct Referencia
    {
        QString sql;
        QString mensagem;
        bool porTexto;
    };
    QList<Referencia> referencias() const;
    bool podeExcluir(int row);
    bool textoJaExiste(const QString &text, int exceptRow) const;
    bool valida(const QString &text, int exceptRow);
    void renomeiaReferencias(const QString &oldText, const QString &newText);
    bool comCodigo() const;
    QString checkedTable() const;

    JetConnection &m_db;
    MessageService &m_messages;
    NextKey m_nextKey;
    std::function<void()> m_aoRecusar;
    QString m_tabela;
    QString m_campo;
    bool m_possuiCodigo = false;
    JetRecordset m_rows;
};
