/*
 * Keeps one simple table: reads its rows into m_rows in the order of the edited column, and adds,
 * renames and deletes them. The row numbers that methods take and return are positions in m_rows,
 * so Abre must run before they mean anything. Inclui, Altera and Exclui check first, then write,
 * then call Abre again; row numbers from before a change may no longer fit, so these methods
 * return the row to go to. An empty optional means that nothing was written.
 */
#include "core/frames/TabelaBasica.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/db/JetTransaction.h"
#include "core/frames/CatalogoVerificado.h"
#include "core/services/MessageService.h"

#include <QStringList>

namespace {

// The tables whose new rows take their code from the counters table.
const QStringList kTabelasComContador = {QStringLiteral("GruposTarefa"), QStringLiteral("JustificativasFalta"),
                                         QStringLiteral("Bibliografias"), QStringLiteral("TiposNumericos")};

// Where each text-keyed table is referred to by its text: a rename is
// carried to these columns in the same transaction.
struct ReferenciaPorTexto
{
    const char *tabela;
    const char *coluna;
};

// A table listed here counts as keyed by its text, because TextoEhChave asks just whether this
// list is empty. An entry added for a new table therefore also makes valida refuse repeated texts
// in it.
QList<ReferenciaPorTexto> referenciasPorTexto(const QString &table)
{
    if (table == QLatin1String("Temas"))
        return {{"TemasEstudados", "Tema"}, {"TemaXPalavraChave", "Tema"}, {"MusicasXTemas", "Tema"},
                {"LeiturasXTemas", "Tema"}};
    if (table == QLatin1String("PalavrasChave"))
        return {{"TemaXPalavraChave", "PalavraChave"}};
    if (table == QLatin1String("Formas"))
        return {{"Musicas", "Forma"}};
    if (table == QLatin1String("Compassos"))
        return {{"Musicas", "Compasso"}, {"Musicas", "Compasso2"}};
    return {};
}

// InStr gives the position of the value inside Uso, counted from 1, or 0 when it is absent, so a
// song counts wherever in Uso the text stands.
const QString kUsoDaMusica = QStringLiteral("Select Count(*) From Musicas Where InStr(Uso, :Valor) > 0");

} // namespace

TabelaBasica::TabelaBasica(JetConnection &db, MessageService &messages, NextKey retornaValorChave)
    : m_db(db), m_messages(messages), m_nextKey(std::move(retornaValorChave))
{
}

// Table and column come from the calling screen, never from the user.
QString TabelaBasica::checkedTable() const
{
    // Campo checks the table as well as the column, so after this one call both names may go into
    // a statement.
    CatalogoVerificado::Campo(m_db, m_tabela, m_campo);
    return m_tabela;
}

void TabelaBasica::Abre()
{
    const QString table = checkedTable();
    m_rows = m_db.Query(QStringLiteral("Select * From [%1] Order By [%2]").arg(table, m_campo));
}

QString TabelaBasica::Texto(int row) const
{
    // A row out of range gives an empty text, so Altera can ask for the old text before it has
    // checked the row.
    return row >= 0 && row < m_rows.RecordCount() ? m_rows.value(row, m_campo).toString() : QString();
}

int TabelaBasica::Localiza(const QString &text) const
{
    // The first match in the order of the column wins, without regard to case; -1 means none.
    for (int row = 0; row < m_rows.RecordCount(); ++row) {
        if (Texto(row).compare(text, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

bool TabelaBasica::TextoEhChave() const
{
    return !referenciasPorTexto(m_tabela).isEmpty();
}

bool TabelaBasica::comCodigo() const
{
    // Judged by the columns of the last result, so it holds for the table once Abre has read it.
    return m_rows.columnIndex(QStringLiteral("Codigo")) >= 0;
}

QVariant TabelaBasica::CodigoNovo()
{
    // The code comes from one of three places: the counter, for a table listed above; nowhere,
    // when m_possuiCodigo is false, and the invalid value then tells Inclui to leave Codigo out;
    // or the highest code in the table plus one.
    if (kTabelasComContador.contains(m_tabela) && m_nextKey) {
        const int code = m_nextKey(m_tabela);
        if (code > 0)
            return code;
        // A counted table without its counter row: number it like the others
        // rather than write a code 0 that the next row would repeat.
    } else if (!m_possuiCodigo) {
        return QVariant();
    }
    const QVariant max = m_db.Scalar(QStringLiteral("Select Max(Codigo) From [%1]").arg(checkedTable()));
    // Max over an empty table is null, and numbering starts at 1; a highest code of 7 gives 8.
    return max.isNull() ? 1 : max.toInt() + 1;
}

// The database refuses a repeated key; the user gets a clear message first.
bool TabelaBasica::textoJaExiste(const QString &text, int exceptRow) const
{
    const int found = Localiza(text);
    // A row may match itself: changing "natal" to "Natal" in row 4 finds row 4 and passes. Inclui
    // gives -1 as the exception, so there a match in whatever row counts.
    return found >= 0 && found != exceptRow;
}

bool TabelaBasica::valida(const QString &text, int exceptRow)
{
    if (text.trimmed().isEmpty()) {
        m_messages.ShowMessage(QStringLiteral("O campo não pode estar vazio!"));
        return false;
    }
    // Other tables may hold the same text twice, since their rows are not referred to by it.
    if (TextoEhChave() && textoJaExiste(text, exceptRow)) {
        m_messages.ShowMessage(QStringLiteral("Já existe um registro com o texto \"%1\"!").arg(text));
        return false;
    }
    return true;
}

std::optional<int> TabelaBasica::Inclui(const QString &text)
{
    if (!valida(text, -1))
        return std::nullopt;
    const QString table = checkedTable();
    const QVariant code = CodigoNovo();
    // Names are put into the statement by arg, while code and text travel as parameters, so a
    // quote in the text can't break the SQL.
    if (code.isValid()) {
        m_db.Execute(QStringLiteral("Insert Into [%1] (Codigo, [%2]) Values (:Codigo, :Texto)").arg(table, m_campo),
                     {{QStringLiteral("Codigo"), code}, {QStringLiteral("Texto"), text}});
    } else {
        m_db.Execute(QStringLiteral("Insert Into [%1] ([%2]) Values (:Texto)").arg(table, m_campo),
                     {{QStringLiteral("Texto"), text}});
    }
    // The place of the new row depends on the order of the column, so the table is read again and
    // the text looked up.
    Abre();
    return Localiza(text);
}

std::optional<int> TabelaBasica::Altera(int row, const QString &text)
{
    // Taken before the update and before Abre replaces m_rows: the references are found by this
    // text.
    const QString oldText = Texto(row);
    if (row < 0 || row >= RecordCount() || !valida(text, row))
        return std::nullopt;
    const QString table = checkedTable();
    const bool byCode = comCodigo();
    // Without a Codigo column the old text itself identifies the row to update.
    const QVariant key = byCode ? m_rows.value(row, QStringLiteral("Codigo")) : QVariant(oldText);
    const QString where = byCode ? QStringLiteral("Codigo = :Chave") : QStringLiteral("[%1] = :Chave").arg(m_campo);
    JetTransaction transaction(m_db);
    m_db.Execute(QStringLiteral("Update [%1] Set [%2] = :Texto Where %3").arg(table, m_campo, where),
                 {{QStringLiteral("Texto"), text}, {QStringLiteral("Chave"), key}});
    if (TextoEhChave())
        renomeiaReferencias(oldText, text);
    // The transaction spans the row and its references. A Commit placed before renomeiaReferencias
    // would let a failure there keep the new text while other tables still hold the old one.
    transaction.Commit();
    Abre();
    // The new text may have moved the row, and another row may hold the same text; the code still
    // finds the right one.
    if (byCode) {
        for (int r = 0; r < RecordCount(); ++r) {
            if (m_rows.value(r, QStringLiteral("Codigo")) == key)
                return r;
        }
    }
    return Localiza(text);
}

// Rows that refer to a text-keyed row by its text follow its new text, so
// that a rename never leaves them pointing at a text that no longer exists.
void TabelaBasica::renomeiaReferencias(const QString &oldText, const QString &newText)
{
    const QStringList tables = m_db.TableNames();
    for (const ReferenciaPorTexto &ref : referenciasPorTexto(m_tabela)) {
        const QString table = QString::fromUtf8(ref.tabela);
        const QString column = QString::fromUtf8(ref.coluna);
        // A table or column that this database lacks is passed over, so the rename goes on with
        // the rest. The table is tested first, so that FieldNames is asked only about one that
        // exists.
        if (!tables.contains(table, Qt::CaseInsensitive)
            || !m_db.FieldNames(table).contains(column, Qt::CaseInsensitive))
            continue;
        m_db.Execute(QStringLiteral("Update [%1] Set [%2] = :Novo Where [%2] = :Antigo").arg(table, column),
                     {{QStringLiteral("Novo"), newText}, {QStringLiteral("Antigo"), oldText}});
    }
}

// Lists what blocks a deletion from m_tabela: a counting query, the message for when it finds
// something, and whether :Valor is the row's text (true) or its Codigo (false). A flag that
// doesn't suit the column would compare a code with a text. A table without an entry gives an
// empty list, and podeExcluir then lets its rows go.
QList<TabelaBasica::Referencia> TabelaBasica::referencias() const
{
    const auto count = [](const char *table, const char *column) {
        return QStringLiteral("Select Count(*) From %1 Where %2 = :Valor").arg(QLatin1String(table), QLatin1String(column));
    };
    const QString t = m_tabela;
    if (t == QLatin1String("Bibliografias"))
        return {{count("TemasEstudados", "CodBibliografia"),
                 QStringLiteral("Você não pode excluir esta bibliografia porque existe(m) registro(s) de temas "
                                "estudados que fazem referência a ela!"), false},
                {count("BibliografiasUtilizadas", "CodBibliografia"),
                 QStringLiteral("Esta bibliografia não pode ser excluída porque já foi utilizada por 1 ou mais "
                                "aulas em uma das turmas!"), false}};
    if (t == QLatin1String("Compassos"))
        return {{QStringLiteral("Select Count(*) From Musicas Where Compasso2 = :Valor Or Compasso = :Valor"),
                 QStringLiteral("Você não pode excluir este compasso porque ele está presente em uma ou mais "
                                "músicas cadastradas!"), true}};
    if (t == QLatin1String("Formas"))
        return {{count("Musicas", "Forma"),
                 QStringLiteral("Você não pode excluir esta forma porque ela está presente em uma ou mais "
                                "músicas cadastradas!"), true}};
    // This table and the next three are looked for in the same column of the songs, so they share
    // the query and differ in the message.
    if (t == QLatin1String("TiposOrquestracao"))
        return {{kUsoDaMusica, QStringLiteral("Você não pode excluir esta formação porque ela está presente em "
                                              "uma ou mais músicas cadastradas!"), true}};
    if (t == QLatin1String("Naipes"))
        return {{kUsoDaMusica, QStringLiteral("Você não pode excluir este tipo de voz porque ele está presente "
                                              "em uma ou mais músicas cadastradas!"), true}};
    if (t == QLatin1String("TiposCoro"))
        return {{kUsoDaMusica, QStringLiteral("Você não pode excluir este tipo de coro porque ele está presente "
                                              "em uma ou mais músicas cadastradas!"), true}};
    if (t == QLatin1String("TiposAcompanhamento"))
        return {{kUsoDaMusica, QStringLiteral("Você não pode excluir este acompanhamento porque ele está "
                                              "presente em uma ou mais músicas cadastradas!"), true}};
    if (t == QLatin1String("GrausDeInstrucao"))
        return {{count("Participantes", "CodNivelInstrucao"),
                 QStringLiteral("Você não pode excluir este grau de instrução porque existe uma ou mais pessoas "
                                "com este grau de instrução cadastrado no QUORVELLE!"), false}};
    if (t == QLatin1String("JustificativasFalta"))
        return {{count("PresencaClasse", "Justificativa"),
                 QStringLiteral("Você não pode excluir esta justificativa porque existe uma ou mais ausências "
                                "utilizando-a!"), false}};
    if (t == QLatin1String("GruposTarefa"))
        return {{count("TiposTarefa", "CodGrupo"),
                 QStringLiteral("Você não pode excluir este grupo de tarefas porque existe uma ou tarefas "
                                "pertencente a este grupo!"), false}};
    // These are the same four columns that referenciasPorTexto renames for Temas; a new column
    // that holds its text belongs in both lists.
    if (t == QLatin1String("Temas"))
        return {{count("TemasEstudados", "Tema"),
                 QStringLiteral("Você não pode excluir este tema porque existe um ou mais estudos relacionados "
                                "a ele!"), true},
                {count("TemaXPalavraChave", "Tema"),
                 QStringLiteral("Você não pode excluir este tema porque existe um ou mais palavras-chave "
                                "relacionadas a ele!"), true},
                {count("MusicasXTemas", "Tema"),
                 QStringLiteral("Você não pode excluir este tema porque existe um ou mais músicas relacionadas "
                                "a ele!"), true},
                {count("LeiturasXTemas", "Tema"),
                 QStringLiteral("Você não pode excluir este tema porque existe um ou mais leituras bíblicas "
                                "relacionadas a ele!"), true}};
    if (t == QLatin1String("TiposNumericos"))
        return {{count("ValoresXData", "CodTipo"),
                 QStringLiteral("Você não pode excluir este tipo numérico porque existe um valores referentes a "
                                "ele cadastrados no sistema!"), false}};
    return {};
}

bool TabelaBasica::podeExcluir(int row)
{
    // The first reference found ends the check, so the user sees one message even when several
    // tables use the row, and the order of the list decides which.
    for (const Referencia &ref : referencias()) {
        const QVariant value = ref.porTexto ? QVariant(Texto(row)) : m_rows.value(row, QStringLiteral("Codigo"));
        if (m_db.Scalar(ref.sql, {{QStringLiteral("Valor"), value}}).toInt() > 0) {
            m_messages.ShowMessage(ref.mensagem);
            // The callback is optional and runs after the message has been shown.
            if (m_aoRecusar)
                m_aoRecusar();
            return false;
        }
    }
    return true;
}

std::optional<int> TabelaBasica::Exclui(int row)
{
    // References are checked before the question, so the user isn't asked to confirm a deletion
    // that would then be refused.
    if (row < 0 || row >= RecordCount() || !podeExcluir(row))
        return std::nullopt;
    if (m_messages.MessageDlg(QStringLiteral("Confirma a exclusão do registro corrente?"),
                              MessageService::DlgType::Confirmation, MessageService::mbYes | MessageService::mbNo)
        != MessageService::mrYes)
        return std::nullopt;
    const QString table = checkedTable();
    if (comCodigo()) {
        m_db.Execute(QStringLiteral("Delete From [%1] Where Codigo = :Chave").arg(table),
                     {{QStringLiteral("Chave"), m_rows.value(row, QStringLiteral("Codigo"))}});
    } else {
        m_db.Execute(QStringLiteral("Delete From [%1] Where [%2] = :Chave").arg(table, m_campo),
                     {{QStringLiteral("Chave"), Texto(row)}});
    }
    Abre();
    // Goes to the last row: with 3 rows, deleting one leaves 2 and gives 1. Deleting the only row
    // gives -1, which is not a valid row.
    return RecordCount() - 1;
}
