/*
 * Lists, checks, saves and deletes the monthly numbers of a person, kept in ValoresXData. Salva
 * asks for the permission, runs Checa, and then updates the row or inserts a new one according to
 * its code. Exclui asks for the same permission and then for the user's confirmation. Refused
 * values and database errors while writing are shown through the message service, and the caller
 * gets 0 or false.
 */
#include "people/NumerosPorPeriodo.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/security/TSessao.h"
#include "core/services/MessageService.h"

// Salva and Exclui both ask for this name, so adding, changing and deleting share one right.
const QString NumerosPorPeriodo::kPermissao = QStringLiteral("Pessoas - Alterar pessoas");

NumerosPorPeriodo::NumerosPorPeriodo(TSessao &sessao)
    : m_sessao(sessao), m_db(sessao.Conexao()), m_messages(sessao.Mensagens())
{
}

QStringList NumerosPorPeriodo::Periodos(int ano)
{
    // Periodos(1991) gives 24 entries, from "1991/12" to "1990/01"; a year before 1990 gives an
    // empty list. The month is padded to two digits so that sorting as text follows the calendar.
    QStringList periodos;
    for (int a = ano; a >= 1990; --a)
        for (int m = 12; m >= 1; --m)
            periodos << QStringLiteral("%1/%2").arg(a).arg(m, 2, 10, QLatin1Char('0'));
    return periodos;
}

QVector<NumerosPorPeriodo::Tipo> NumerosPorPeriodo::Tipos()
{
    const JetRecordset rs = m_db.Query(QStringLiteral("SELECT Codigo, Nome FROM TiposNumericos ORDER BY Nome"));
    QVector<Tipo> tipos;
    for (int r = 0; r < rs.RecordCount(); ++r)
        tipos.append({rs.value(r, 0).toInt(), rs.value(r, 1).toString()});
    return tipos;
}

QVector<NumerosPorPeriodo::Valor> NumerosPorPeriodo::Valores(int pessoa, int tipo)
{
    QVariantMap params{{QStringLiteral("pessoa"), pessoa}};
    // The LEFT JOIN keeps a value whose kind is no longer in TiposNumericos; its kind name then
    // comes out empty.
    QString sql = QStringLiteral("SELECT V.Codigo, V.CodTipo, V.Periodo, V.Valor, T.Nome FROM ValoresXData V LEFT JOIN "
                                 "TiposNumericos T ON T.Codigo = V.CodTipo WHERE V.CodParticipante = :pessoa");
    // The condition and its parameter are added together, so the statement and the map always name
    // the same parameters.
    if (tipo != 0) {
        sql += QStringLiteral(" AND V.CodTipo = :tipo");
        params.insert(QStringLiteral("tipo"), tipo);
    }
    const JetRecordset rs = m_db.Query(sql + QStringLiteral(" ORDER BY V.Periodo DESC, T.Nome"), params);
    QVector<Valor> valores;
    // Columns are read by position, so the SELECT list must keep the field order of Valor: code,
    // kind, period, value, kind name.
    for (int r = 0; r < rs.RecordCount(); ++r)
        valores.append({rs.value(r, 0).toInt(), rs.value(r, 1).toInt(), rs.value(r, 2).toString(), rs.value(r, 3).toString(),
                        rs.value(r, 4).toString()});
    return valores;
}

// The first check that fails decides the message and the focus. On success foco is left untouched,
// so the caller must give it a starting value; it may also be null.
bool NumerosPorPeriodo::Checa(int pessoa, const Valor &v, const QString &legenda, Foco *foco)
{
    const auto recusa = [&](const QString &texto, Foco f) {
        m_messages.ShowMessage(texto);
        if (foco)
            *foco = f;
        return false;
    };
    if (v.tipo <= 0)
        return recusa(QStringLiteral("O tipo de informação não pode estar vazio!"), Foco::Tipo);
    if (v.valor.trimmed().isEmpty())
        return recusa(QStringLiteral("O valor não pode estar vazio!"), Foco::Valor);
    bool numero = false;
    QString(v.valor).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numero);
    // The column keeps a number: text would be lost on the way in.
    if (!numero)
        return recusa(QStringLiteral("O valor precisa ser um número!"), Foco::Valor);
    if (v.periodo.trimmed().isEmpty())
        return recusa(QStringLiteral("O período não pode estar vazio!"), Foco::Periodo);
    // The row itself never counts as its own duplicate.
    const int iguais = m_db.Scalar(QStringLiteral("SELECT Count(*) FROM ValoresXData WHERE CodParticipante = :pessoa AND "
                                                  "CodTipo = :tipo AND Periodo = :periodo AND Codigo <> :codigo"),
                                   {{QStringLiteral("pessoa"), pessoa},
                                    {QStringLiteral("tipo"), v.tipo},
                                    {QStringLiteral("periodo"), v.periodo.trimmed()},
                                    {QStringLiteral("codigo"), v.codigo}})
                           .toInt();
    if (iguais > 0) {
        const QString nomeTipo =
            m_db.Scalar(QStringLiteral("SELECT Nome FROM TiposNumericos WHERE Codigo = :c"), {{QStringLiteral("c"), v.tipo}})
                .toString();
        return recusa(QStringLiteral("Já foi incluída uma informação de ") + nomeTipo + QStringLiteral(" para o período ")
                          + v.periodo.trimmed() + QStringLiteral(" para ") + legenda + QLatin1Char('!'),
                      Foco::Periodo);
    }
    return true;
}

int NumerosPorPeriodo::Salva(int pessoa, const Valor &v, const QString &legenda, Foco *foco)
{
    // Without the right the method returns 0 with no message, and Checa does not run, so foco is
    // not set either.
    if (!m_sessao.Permissoes().PodeAcessarProcesso(kPermissao) || !Checa(pessoa, v, legenda, foco))
        return 0;
    QVariantMap params{{QStringLiteral("pessoa"), pessoa},
                       {QStringLiteral("tipo"), v.tipo},
                       {QStringLiteral("periodo"), v.periodo.trimmed()},
                       {QStringLiteral("valor"), QString(v.valor).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble()}};
    try {
        // Code 0 marks a new row and is also the failure result; the two cannot be confused,
        // because inserted rows start at 1.
        if (v.codigo != 0) {
            // A changed row keeps its own code.
            params.insert(QStringLiteral("codigo"), v.codigo);
            // The person is part of the condition, so a row deleted or moved to another person
            // since it was read matches nothing and counts as changed by someone else.
            if (m_db.Execute(QStringLiteral("UPDATE ValoresXData SET CodTipo = :tipo, Periodo = :periodo, Valor = :valor "
                                            "WHERE Codigo = :codigo AND CodParticipante = :pessoa"),
                             params)
                == 0) {
                m_messages.ShowMessage(QStringLiteral("Este registro foi alterado ou excluído por outro usuário!"));
                return 0;
            }
            return v.codigo;
        }
        int codigo = 0;
        // The largest code plus one, taken and used in one transaction.
        JetTransaction::Run(m_db, [&] {
            // Max is null on an empty table, so IIf makes the first code 0 + 1 = 1; with 41 as the
            // largest code the new one is 42.
            codigo = m_db.Scalar(QStringLiteral("SELECT IIf(Max(Codigo) IS NULL, 0, Max(Codigo)) + 1 FROM ValoresXData")).toInt();
            params.insert(QStringLiteral("codigo"), codigo);
            m_db.Execute(QStringLiteral("INSERT INTO ValoresXData (Codigo, CodParticipante, CodTipo, Periodo, Valor) "
                                        "VALUES (:codigo, :pessoa, :tipo, :periodo, :valor)"),
                         params);
        });
        return codigo;
    } catch (const DbError &e) {
        m_messages.ShowMessage(e.message());
        return 0;
    }
}

bool NumerosPorPeriodo::Exclui(int codigo)
{
    if (!m_sessao.Permissoes().PodeAcessarProcesso(kPermissao))
        return false;
    // Asked after the permission check, so a user without the right does not see the question. Any
    // answer but Yes keeps the row.
    if (m_messages.MessageDlg(QStringLiteral("Confirma a exclusão da informação selecionada?"),
                              MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return false;
    try {
        // The number of deleted rows is not looked at: a row that is already gone also gives true.
        m_db.Execute(QStringLiteral("DELETE FROM ValoresXData WHERE Codigo = :codigo"), {{QStringLiteral("codigo"), codigo}});
    } catch (const DbError &e) {
        m_messages.ShowMessage(e.message());
        return false;
    }
    return true;
}
