/*
 * Carries out step 30, the largest single body, by passing one StepSql through a chain of parts:
 * schema first, then data, catalogues, functions, permissions, templates and address labels. The
 * parts build on each other, as the later ones write to columns and refer to kinds that the
 * earlier ones create. A separate function removes the template files and is attached to the step
 * as its afterCommit hook. Most data changes touch just empty fields or missing rows, while the
 * labels are written anew on each run.
 */
#include "core/schema/StepsAfterLogin30.h"

#include "core/db/DbError.h"
#include "core/db/JetConnection.h"
#include "core/schema/SavedQueries.h"
#include "core/schema/SchemaTablesAfterLogin.h"
#include "core/schema/SeedCatalogosAfterLogin.h"
#include "core/schema/SeedFuncoes.h"
#include "core/schema/StepCatalogs.h"
#include "core/schema/StepPermissions.h"
#include "core/schema/StepSql.h"
#include "core/schema/UpgradeStep.h"
#include "core/services/MessageService.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

using Seeds = SeedCatalogosAfterLogin;

namespace {

const QString kPessoas = QStringLiteral("Participantes");

// The flags a class gets "N" for when the step meets it.
const QStringList kClassFlags{
    QStringLiteral("PreRequisitosNumMax"), QStringLiteral("PreRequisitosMembroHaMaisDe"),
    QStringLiteral("PreRequisitosSerMembro"), QStringLiteral("PreRequisitosBatizado"),
    QStringLiteral("AprovaPorNota"), QStringLiteral("AprovaPorFrequencia"),
    QStringLiteral("Avaliacao"), QStringLiteral("PreRequisitosEquipeFilha")};

// Table, column and condition are put into the statement as text, so they must come from the code;
// the value alone is bound. For Equipes, Ativa and "S" the result is UPDATE Equipes SET Ativa =
// :valor WHERE Ativa IS NULL. The condition follows a bare AND, so one that contains OR needs its
// own parentheses.
void setWhereNull(StepSql &sql, const QString &table, const QString &column, const QString &value,
                  const QString &condition = QString())
{
    sql.Run(QStringLiteral("UPDATE %1 SET %2 = :valor WHERE %2 IS NULL%3")
                .arg(table, column, condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition),
            {{QStringLiteral("valor"), value}});
}

QString text(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

} // namespace

void StepsAfterLogin30::Versao30(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    // The heads of family are worked out once, when their column arrives; a
    // second run keeps what the office set since.
    const bool novoLiderFamiliar = !sql.HasColumn(kPessoas, QStringLiteral("LiderFamiliar"));
    // The flag above has to be read before this call, which may add LiderFamiliar; read
    // afterwards, the column would be found and the heads of family never worked out.
    schema(sql);
    if (novoLiderFamiliar)
        chefesDeFamilia(sql);
    pessoasEEquipes(sql);
    catalogos(sql);
    funcoes(sql);
    permissoes(sql);
    for (const SavedQueries::Template &t : SavedQueries::Step30Templates())
        SavedQueries::IncluiTipoEmail(sql, t);
    etiquetas(sql);
}

// Walks the same template list as Versao30, so a template added there has its file removed too.
// The result of remove is ignored: a file that is absent or in use does not stop the others.
void StepsAfterLogin30::ApagaModelosCarregados(UpgradeContext &ctx)
{
    for (const SavedQueries::Template &t : SavedQueries::Step30Templates())
        QFile::remove(QDir(ctx.programFolder).filePath(t.arquivo));
}

void StepsAfterLogin30::schema(StepSql &sql)
{
    sql.DropColumn(kPessoas, QStringLiteral("PastorBatismo"));
    for (const SchemaTablesAfterLogin::Table &t : SchemaTablesAfterLogin::Step30Tables())
        sql.CreateTable(t.name, t.columns, t.indexes);
    for (const SchemaTablesAfterLogin::Columns &c : SchemaTablesAfterLogin::Step30Columns()) {
        for (const auto &[column, type] : c.columns)
            sql.AddColumn(c.table, column, type);
    }
    sql.AddIndex(QStringLiteral("ContasAPagarEReceber"), QStringLiteral("CodFornecedor"), QStringLiteral("CodFornecedor"));
    // The age bands are keyed by a code from now on instead of their name.
    if (!sql.HasColumn(QStringLiteral("FaixasEtarias"), QStringLiteral("Codigo"))) {
        // Versao290 made Nome the primary key, and a table can have only one, so the old key goes
        // first. Jet numbers the existing rows when it adds an AutoIncrement column, which gives
        // the new key a distinct value in each row.
        sql.Run(QStringLiteral("ALTER TABLE FaixasEtarias DROP CONSTRAINT PrimaryKey"));
        sql.Run(QStringLiteral("ALTER TABLE FaixasEtarias ADD COLUMN Codigo AutoIncrement"));
        sql.Run(QStringLiteral("ALTER TABLE FaixasEtarias ADD CONSTRAINT PrimaryKey PRIMARY KEY (Codigo)"));
    }
}

// Works out the flag from the links in Relacionamentos, by sex, marital status and the kinds 1 and
// 8. A man qualifies as origin of a kind 1 link or on either side of a kind 8 link. A woman who is
// origin of a kind 1 link qualifies if her EstadoCivil is 3 to 6 or if she appears in no kind 8
// link.
void StepsAfterLogin30::chefesDeFamilia(StepSql &sql)
{
    const QString pais = QStringLiteral("(SELECT CodOrigem FROM Relacionamentos WHERE CodTipoRelacionamento = 1)");
    const QString conjugeOrigem =
        QStringLiteral("(SELECT CodOrigem FROM Relacionamentos WHERE CodTipoRelacionamento = 8)");
    const QString conjugeDestino =
        QStringLiteral("(SELECT CodDestino FROM Relacionamentos WHERE CodTipoRelacionamento = 8)");
    // Everyone is reset first. The updates after it can only raise the flag to 'S', so their order
    // among themselves does not matter, but the reset would undo them if it came later.
    sql.Run(QStringLiteral("UPDATE Participantes SET LiderFamiliar = 'N'"));
    const QString lider = QStringLiteral("UPDATE Participantes SET LiderFamiliar = 'S' WHERE ");
    sql.Run(lider + QStringLiteral("Sexo = 'M' AND Codigo IN ") + pais);
    // A kind 8 link is stored once with either person as origin, so both columns are searched.
    sql.Run(lider + QStringLiteral("Sexo = 'M' AND (Codigo IN %1 OR Codigo IN %2)").arg(conjugeOrigem, conjugeDestino));
    sql.Run(lider + QStringLiteral("EstadoCivil IN (3, 4, 5, 6) AND Codigo IN ") + pais);
    // NOT IN would match no one if the inner list held a Null. Both columns belong to the primary
    // key of Relacionamentos, which rules that out.
    sql.Run(lider + QStringLiteral("Sexo = 'F' AND Codigo IN %1 AND Codigo NOT IN %2 AND Codigo NOT IN %3")
                        .arg(pais, conjugeOrigem, conjugeDestino));
}

void StepsAfterLogin30::pessoasEEquipes(StepSql &sql)
{
    // Flags arrive empty: "N" where nothing is set, never over a value.
    for (const QString &flag : {QStringLiteral("AusentePorDoenca"), QStringLiteral("EmTransito"),
                                QStringLiteral("EmDisciplina"), QStringLiteral("DoadorDeOrgaos"),
                                QStringLiteral("Pastor")})
        setWhereNull(sql, kPessoas, flag, QStringLiteral("N"));

    const QString turma = QStringLiteral("TipoEquipe = 'U'");
    // The updates limited to classes must run before the general ones below. A class without
    // EscolaBiblica gets 'S' here, and the later 'N' then reaches just the other teams; swapped,
    // classes would get 'N' as well.
    setWhereNull(sql, QStringLiteral("Equipes"), QStringLiteral("PreRequisitosSexo"), QStringLiteral("FM"), turma);
    setWhereNull(sql, QStringLiteral("Equipes"), QStringLiteral("EscolaBiblica"), QStringLiteral("S"), turma);
    for (const QString &flag : kClassFlags)
        setWhereNull(sql, QStringLiteral("Equipes"), flag, QStringLiteral("N"), turma);
    setWhereNull(sql, QStringLiteral("Equipes"), QStringLiteral("EscolaBiblica"), QStringLiteral("N"));
    setWhereNull(sql, QStringLiteral("Equipes"), QStringLiteral("Ativa"), QStringLiteral("S"));

    setWhereNull(sql, QStringLiteral("Eventos"), QStringLiteral("TipoOrganizadorEvento"), QStringLiteral("E"),
                 QStringLiteral("CodEquipeOrg IS NOT NULL AND CodEquipeOrg <> 0"));
    sql.Run(QStringLiteral("UPDATE Eventos SET NomeAgenda = (SELECT t.Nome FROM TiposEvento t "
                           "WHERE t.Codigo = Eventos.CodTipoEvento) WHERE NomeAgenda IS NULL"));
    // A date of 1899-12-30 at midnight is what the number 0 reads as in a Jet date column. It
    // stands for no date and is turned into Null.
    sql.Run(QStringLiteral("UPDATE Equipes SET DataInic = NULL WHERE DataInic = :zero"),
            {{QStringLiteral("zero"), QDateTime(QDate(1899, 12, 30), QTime(0, 0))}});
}

// Fills the catalogue tables, mostly by inserting what a code does not yet find, so rows that were
// edited keep their texts. Groups go in before the kinds that name them, and the counters come
// last.
void StepsAfterLogin30::catalogos(StepSql &sql)
{
    for (const Seeds::Complementos &c : Seeds::ComplementosStep30()) {
        // Both types must still be null, so a history type that has been given either complement
        // is left as it is. A missing second name is stored as Null, not as an empty text.
        sql.Run(QStringLiteral("UPDATE TiposHistorico SET NomeComp1 = :n1, NomeComp2 = :n2, TipoComp1 = :t1, "
                               "TipoComp2 = :t2 WHERE Codigo = :c AND TipoComp1 IS NULL AND TipoComp2 IS NULL"),
                {{QStringLiteral("n1"), c.nomeComp1},
                 {QStringLiteral("n2"), c.nomeComp2.isEmpty() ? QVariant() : QVariant(c.nomeComp2)},
                 {QStringLiteral("t1"), c.tipoComp1},
                 {QStringLiteral("t2"), c.tipoComp2},
                 {QStringLiteral("c"), c.codigo}});
    }
    StepCatalogs::InsertTiposHistorico(sql, Seeds::TiposHistoricoStep30());
    StepCatalogs::InsertTiposEquipe(sql, Seeds::TiposEquipeStep30());
    StepCatalogs::MapHistoricoDosTiposEquipe(sql, Seeds::HistoricoDosTiposEquipe());

    StepCatalogs::InsertByCode(sql, QStringLiteral("GruposFuncionais"),
                               {{QStringLiteral("9"), QStringLiteral("Esportes")},
                                {QStringLiteral("10"), QStringLiteral("Passatempos")}});
    const QList<std::tuple<int, QString, int>> kinds{{28, QStringLiteral("Esporte"), 9},
                                                      {29, QStringLiteral("Passatempo"), 10}};
    for (const auto &[code, name, group] : kinds) {
        const QVariantMap row{{QStringLiteral("c"), code}, {QStringLiteral("nome"), name}, {QStringLiteral("g"), group}};
        if (sql.Count(QStringLiteral("SELECT Count(*) FROM TiposFuncao WHERE Codigo = :c"), row) == 0)
            sql.Run(QStringLiteral("INSERT INTO TiposFuncao (Codigo, Nome, ExecucaoMusical, Grupo) "
                                   "VALUES (:c, :nome, 'N', :g)"),
                    row);
    }

    const Seeds::TipoRelacionamento associa = Seeds::Associa();
    // The kind counts as present under code 12 or under its name, so neither a clash on the key
    // nor a second row with the same name arises. One text fills all four columns, so the link
    // reads the same from both sides and for both sexes.
    if (sql.Count(QStringLiteral("SELECT Count(*) FROM TiposRelacionamento WHERE Codigo = 12 OR OrigemM = :nome"),
                  {{QStringLiteral("nome"), associa.origemM}})
        == 0)
        sql.Run(QStringLiteral("INSERT INTO TiposRelacionamento (Codigo, OrigemM, OrigemF, DestinoM, DestinoF, Tipo, "
                               "NumSeq) VALUES (12, :nome, :nome, :nome, :nome, :tipo, 12)"),
                {{QStringLiteral("nome"), associa.origemM}, {QStringLiteral("tipo"), associa.tipo}});

    StepCatalogs::InsertByCode(sql, QStringLiteral("GruposTarefa"), Seeds::GruposTarefa());
    for (const Seeds::TipoTarefa &t : Seeds::TiposTarefa()) {
        const QVariantMap row{{QStringLiteral("c"), t.codigo}, {QStringLiteral("nome"), t.nome},
                              {QStringLiteral("g"), t.grupo}};
        if (sql.Count(QStringLiteral("SELECT Count(*) FROM TiposTarefa WHERE Codigo = :c"), row) == 0)
            sql.Run(QStringLiteral("INSERT INTO TiposTarefa (Codigo, Nome, CodGrupo) VALUES (:c, :nome, :g)"), row);
    }
    for (const Seeds::CodigoNome &t : Seeds::TiposNumericos()) {
        // These are counts an organisation (a church) reports.
        const QVariantMap row{{QStringLiteral("c"), t.codigo.toInt()}, {QStringLiteral("nome"), t.nome}};
        if (sql.Count(QStringLiteral("SELECT Count(*) FROM TiposNumericos WHERE Codigo = :c"), row) == 0)
            sql.Run(QStringLiteral("INSERT INTO TiposNumericos (Codigo, Nome, TipoPessoa) VALUES (:c, :nome, 'J')"), row);
    }
    StepCatalogs::InsertByCode(sql, QStringLiteral("JustificativasFalta"), Seeds::JustificativasFalta());

    // These counters start from the highest code, so they must follow the inserts above; taken
    // earlier they would miss the seeded codes. The second list starts at 0 without looking at the
    // tables.
    for (const QString &table : {QStringLiteral("JustificativasFalta"), QStringLiteral("TiposTarefa"),
                                 QStringLiteral("GruposTarefa")})
        sql.AddCounter(table, sql.MaxCode(table));
    for (const QString &table : {QStringLiteral("AulasEReunioes"), QStringLiteral("Bibliografias"),
                                 QStringLiteral("Tarefas"), QStringLiteral("TemasEstudados"),
                                 QStringLiteral("ValoresXData"), QStringLiteral("DatasHorasEventos")})
        sql.AddCounter(table, 0);
}

// Moves known functions to other kinds and then adds the seeds. It has to follow catalogos, which
// inserts the kinds 28 and 29 used here. A name that is not in the table simply matches no row.
void StepsAfterLogin30::funcoes(StepSql &sql)
{
    const auto move = [&sql](const QStringList &names, int kind) {
        for (const QString &name : names)
            sql.Run(QStringLiteral("UPDATE Funcoes SET TipoFuncao = :tipo WHERE Nome = :nome"),
                    {{QStringLiteral("tipo"), kind}, {QStringLiteral("nome"), name}});
    };
    move({QStringLiteral("Natação"), QStringLiteral("Futebol"), QStringLiteral("Basquete")}, 28);
    // Name and kind change in one statement, because after the rename the old name would no longer
    // find the row.
    sql.Run(QStringLiteral("UPDATE Funcoes SET Nome = :novo, TipoFuncao = 28 WHERE Nome = :antigo"),
            {{QStringLiteral("novo"), QStringLiteral("Vôlei")}, {QStringLiteral("antigo"), QStringLiteral("Voleybol")}});
    move({QStringLiteral("Filatelia")}, 25);
    move({QStringLiteral("Cinema"), QStringLiteral("Shows Musicais")}, 29);
    SeedFuncoes::Insert(sql, SeedFuncoes::Step30());
}

void StepsAfterLogin30::permissoes(StepSql &sql)
{
    sql.Run(QStringLiteral("UPDATE Permissoes SET APartirDe = 'E' WHERE Nome = :nome"),
            {{QStringLiteral("nome"), QStringLiteral("EBD - Cadastrar presença")}});
    // Adding comes last, so it meets the table with the deleted permissions gone and the renamed
    // ones under their new names.
    StepPermissions::Delete(sql, SeedPermissoesAfterLogin::Step30Deleted());
    StepPermissions::Rename(sql, SeedPermissoesAfterLogin::Step30Renames());
    StepPermissions::Add(sql, SeedPermissoesAfterLogin::Step30());
}

// Builds a label of five lines, with city and state joined by " - " on the fourth. Empty parts do
// not close up: without a bairro its line stays blank, and without a complemento the address line
// ends in a space.
QString StepsAfterLogin30::Etiqueta(const QString &nome, const QString &endereco, const QString &numero,
                                    const QString &complemento, const QString &bairro, const QString &cidade,
                                    const QString &uf, const QString &cep)
{
    const QString linha = QStringLiteral("\r\n");
    return nome + linha + endereco + u' ' + numero + u' ' + complemento + linha + bairro + linha + cidade
           + QStringLiteral(" - ") + uf + linha + QStringLiteral("CEP: ") + cep;
}

// Rebuilds the label for each person with an address, replacing one that is already stored. People
// whose EnderecoCompleto is null are not read and keep what they have.
void StepsAfterLogin30::etiquetas(StepSql &sql)
{
    UpgradeContext &ctx = sql.context();
    const JetRecordset people = ctx.db.Query(QStringLiteral(
        "SELECT Codigo, Nome, EnderecoCompleto, Numero, Complemento, Bairro, Cidade, UF, CEP "
        "FROM Participantes WHERE EnderecoCompleto IS NOT NULL"));
    for (const QVector<QVariant> &p : people.rows()) {
        // The positions follow the column order of the SELECT: 0 is the code and 1 to 8 are the
        // parts of the label in the order Etiqueta takes them. A column added in the middle shifts
        // them.
        const QString label = Etiqueta(text(p.at(1)), text(p.at(2)), text(p.at(3)), text(p.at(4)), text(p.at(5)),
                                       text(p.at(6)), text(p.at(7)), text(p.at(8)));
        // The update goes straight to the database so that a failure can be caught for one person.
        // The label that could not be stored is shown and the loop goes on, so a single DbError
        // does not fail the whole step.
        try {
            ctx.db.Execute(QStringLiteral("UPDATE Participantes SET Etiqueta = :etiqueta WHERE Codigo = :codigo"),
                           {{QStringLiteral("etiqueta"), label}, {QStringLiteral("codigo"), p.at(0)}});
        } catch (const DbError &) {
            ctx.messages.ShowMessage(label);
        }
    }
}
