/*
 * Bodies of the upgrade steps 303 to 3013, which change tables, correct stored rows and seed
 * catalogues. But for Versao3012, each wraps the context it is given in a StepSql and works
 * through that, with the small helpers below for filling, renaming and looking up by name. Many
 * writes are guarded by a missing column, a null value or an absent name, so that values already
 * set are kept. The steps build on one another: 305, 308 and 3081 rename rows of the same
 * GruposRecursoTecnico table, and 3013 raises the counter that 307 adds, so their order matters.
 */
#include "core/schema/StepsAfterLogin3x.h"

#include "core/db/JetConnection.h"
#include "core/helpers/TipoAluno.h"
#include "core/schema/CpfCnpjRevalidation.h"
#include "core/schema/SavedQueries.h"
#include "core/schema/SchemaTablesAfterLogin.h"
#include "core/schema/SeedCatalogosAfterLogin.h"
#include "core/schema/SeedFuncoes.h"
#include "core/schema/StepCatalogs.h"
#include "core/schema/StepPermissions.h"
#include "core/schema/StepSql.h"
#include "core/schema/UpgradeStep.h"
#include "core/settings/IniFile.h"
#include "core/settings/SharedSettings.h"

using Seeds = SeedCatalogosAfterLogin;

namespace {

const QString kGruposRecurso = QStringLiteral("GruposRecursoTecnico");
const QString kFormasPagto = QStringLiteral("FormasPagto");

// Touches only rows where the column is null, so a value someone has set is kept and a repeat
// finds nothing to do. The value is bound, but table, column and condition are pasted into the SQL
// and must be names or SQL written in the code. With the condition TipoPessoa = 'F' the WHERE
// becomes "Congrega IS NULL AND TipoPessoa = 'F'"; an empty condition leaves out the AND.
void setWhereNull(StepSql &sql, const QString &table, const QString &column, const QString &value,
                  const QString &condition = QString())
{
    sql.Run(QStringLiteral("UPDATE %1 SET %2 = :valor WHERE %2 IS NULL%3")
                .arg(table, column, condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition),
            {{QStringLiteral("valor"), value}});
}

// Changes every row that carries the old name and does nothing when there is none. It does not
// look whether the new name is already taken, so callers for which a duplicate matters test with
// hasName first.
void rename(StepSql &sql, const QString &table, const QString &from, const QString &to)
{
    sql.Run(QStringLiteral("UPDATE %1 SET Nome = :para WHERE Nome = :de").arg(table),
            {{QStringLiteral("de"), from}, {QStringLiteral("para"), to}});
}

bool hasName(StepSql &sql, const QString &table, const QString &name)
{
    return sql.Count(QStringLiteral("SELECT Count(*) FROM %1 WHERE Nome = :nome").arg(table),
                     {{QStringLiteral("nome"), name}})
           > 0;
}

// The class exit type carries the name the Bible-school setting uses; it
// was seeded under an older name.
void renomeiaSaidaDeTreinamento(StepSql &sql)
{
    // A row that already has the current name ends the work here, because renaming an older one as
    // well would leave two types with one name.
    const QString nome = Seeds::SaidaDeTreinamento();
    if (hasName(sql, QStringLiteral("TiposHistorico"), nome))
        return;
    // The older names are tried in this order and the first one found is the only one renamed.
    // When neither exists, nothing is written.
    for (const QString &antigo : {QStringLiteral("Saída de turma de escola dominical"),
                                  QStringLiteral("Saída de turma de escola bíblica")}) {
        if (hasName(sql, QStringLiteral("TiposHistorico"), antigo)) {
            rename(sql, QStringLiteral("TiposHistorico"), antigo, nome);
            return;
        }
    }
}

// Fills in the student type on attendance rows that lack one. The type depends on the pair of
// class and person, so it is worked out once for each distinct pair and written to all that pair's
// empty rows: 40 attendances of one person in one class cost one lookup and one update.
void fillTipoAluno(StepSql &sql)
{
    JetConnection &db = sql.context().db;
    const JetRecordset pairs = db.Query(QStringLiteral(
        "SELECT DISTINCT CodEquipe, CodParticipante FROM PresencaClasse WHERE TipoAluno IS NULL"));
    for (const QVector<QVariant> &pair : pairs.rows()) {
        const QString tipo = TipoAluno::RetornaTipoAluno(db, pair.at(0).toInt(), pair.at(1).toInt());
        // The null test is repeated here because a pair can have some rows with a type and some
        // without; those with one keep it.
        sql.Run(QStringLiteral("UPDATE PresencaClasse SET TipoAluno = :tipo "
                               "WHERE CodEquipe = :equipe AND CodParticipante = :pessoa AND TipoAluno IS NULL"),
                {{QStringLiteral("tipo"), tipo}, {QStringLiteral("equipe"), pair.at(0)},
                 {QStringLiteral("pessoa"), pair.at(1)}});
    }
}

// Gives the cost centres the labels "CC 1", "CC 2" and so on, in the order of CodUsu. It
// overwrites Sigla on every row, so Versao307 calls it only when that column was absent at its
// start.
void numberCostCentres(StepSql &sql)
{
    const JetRecordset centres =
        sql.context().db.Query(QStringLiteral("SELECT Codigo FROM CentroDeCusto ORDER BY CodUsu"));
    int number = 0;
    // The number is raised before it is used, so the first centre gets 1.
    for (const QVector<QVariant> &centre : centres.rows())
        sql.Run(QStringLiteral("UPDATE CentroDeCusto SET Sigla = :sigla WHERE Codigo = :codigo"),
                {{QStringLiteral("sigla"), QStringLiteral("CC %1").arg(++number)}, {QStringLiteral("codigo"), centre.at(0)}});
}

} // namespace

// Creates the table for named SQL texts before the permissions and the step's queries are added,
// the queries one by one by name.
void StepsAfterLogin3x::Versao303(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    sql.CreateTable(QStringLiteral("ConsultasSQL"),
                    QStringLiteral("Codigo AutoIncrement CONSTRAINT PrimaryKey PRIMARY KEY, Nome Text(255), TextoSQL Memo"));
    StepPermissions::Add(sql, SeedPermissoesAfterLogin::Step303());
    for (const QString &name : SavedQueries::Step303())
        SavedQueries::IncluiSQL(sql, name);
}

void StepsAfterLogin3x::Versao304(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    // Income and spending flags are derived only when they arrive; later the
    // finance program owns them.
    const bool novas = sql.AddColumn(QStringLiteral("CentroDeCusto"), QStringLiteral("Entradas"), QStringLiteral("Text(1)"));
    sql.AddColumn(QStringLiteral("CentroDeCusto"), QStringLiteral("Saidas"), QStringLiteral("Text(1)"));
    if (!novas)
        return;
    // The null parents must be left out: in SQL, NOT IN over a list that holds a null is true for
    // no row, and the first update below would then change nothing.
    const QString pais = QStringLiteral("(SELECT CodPai FROM CentroDeCusto WHERE CodPai IS NOT NULL)");
    // The three updates go from general to special, and a later one overrides an earlier one. Take
    // centre 5 under centre 2, where 2 has CodPai -9999. Centre 5 is nobody's parent and gets N/S;
    // centre 2 is a parent and gets N/N, then the last update turns it into S/N.
    sql.Run(QStringLiteral("UPDATE CentroDeCusto SET Entradas = 'N', Saidas = 'S' WHERE Codigo NOT IN ") + pais);
    sql.Run(QStringLiteral("UPDATE CentroDeCusto SET Entradas = 'N', Saidas = 'N' WHERE Codigo IN ") + pais);
    sql.Run(QStringLiteral("UPDATE CentroDeCusto SET Entradas = 'S', Saidas = 'N' WHERE CodPai = -9999"));
}

void StepsAfterLogin3x::Versao305(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    sql.RebuildIndex(QStringLiteral("RecursosTecnicos"), QStringLiteral("Nome"), QStringLiteral("idxNome"));
    sql.RebuildIndex(QStringLiteral("RecursosTecnicos"), QStringLiteral("NumPat"), QStringLiteral("idxNumPat"), true);
    // Versao3081 looks for the name given here and moves it on along its chain.
    rename(sql, kGruposRecurso, QStringLiteral("Projeção de Imagens"), QStringLiteral("Equipamentos de Projeção"));
    // Must come before the check of the setting at the end of this step, which looks for the type
    // under its new name.
    renomeiaSaidaDeTreinamento(sql);
    StepCatalogs::InsertNames(sql, kGruposRecurso, Seeds::GruposRecursoStep305());
    StepCatalogs::InsertTiposEquipe(sql, Seeds::TiposEquipeStep305());
    // Only rows with TipoPessoa 'F' get a value here; on other rows a null Congrega stays null.
    // The three flags that follow are filled for everyone.
    setWhereNull(sql, QStringLiteral("Participantes"), QStringLiteral("Congrega"), QStringLiteral("N"),
                 QStringLiteral("TipoPessoa = 'F'"));
    for (const QString &flag : {QStringLiteral("LiderFamiliar"), QStringLiteral("Info1"), QStringLiteral("Info2")})
        setWhereNull(sql, QStringLiteral("Participantes"), flag, QStringLiteral("N"));

    // The setting must name the row the classes record: it is written when
    // missing or when what it names does not exist.
    const QString section = QStringLiteral("EBD"), key = QStringLiteral("TipoHistoricoSaidaDeTreinamento");
    const QString atual = ctx.shared.ReadString(section, key, QString());
    // A setting that names an existing type is left as it is, even if it is another type. One that
    // still holds the older name just changed by renomeiaSaidaDeTreinamento no longer matches a
    // row, so it is rewritten.
    if (atual.isEmpty() || !hasName(sql, QStringLiteral("TiposHistorico"), atual))
        ctx.shared.WriteString(section, key, Seeds::SaidaDeTreinamento());
}

void StepsAfterLogin3x::Versao307(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    // Read before any column is added, because the answer is needed near the end of the step, when
    // the column may already have been created here.
    const bool novaSigla = !sql.HasColumn(QStringLiteral("CentroDeCusto"), QStringLiteral("Sigla"));
    sql.WidenText(QStringLiteral("Movimento"), QStringLiteral("Historico"), 200);
    // Tables and columns come first, since the inserts and updates further down write to them.
    for (const SchemaTablesAfterLogin::Table &t : SchemaTablesAfterLogin::Step307Tables())
        sql.CreateTable(t.name, t.columns, t.indexes);
    for (const SchemaTablesAfterLogin::Columns &c : SchemaTablesAfterLogin::Step307Columns()) {
        for (const auto &[column, type] : c.columns)
            sql.AddColumn(c.table, column, type);
    }
    // The counter starts from the largest code in use, so that new codes follow the existing ones.
    sql.AddCounter(QStringLiteral("TiposNumericos"), sql.MaxCode(QStringLiteral("TiposNumericos")));
    // Scenarios are matched by code alone. One that is already there keeps its texts, even if they
    // differ from the seed.
    for (const Seeds::Cenario &c : Seeds::Cenarios()) {
        const QVariantMap row{{QStringLiteral("c"), c.codigo}, {QStringLiteral("nome"), c.nome},
                              {QStringLiteral("detalhes"), c.detalhes}, {QStringLiteral("tabela"), c.tabela}};
        if (sql.Count(QStringLiteral("SELECT Count(*) FROM Cenarios WHERE Codigo = :c"), row) == 0)
            sql.Run(QStringLiteral("INSERT INTO Cenarios (Codigo, Nome, Detalhes, Modulo, Tabela) "
                                   "VALUES (:c, :nome, :detalhes, 'F', :tabela)"),
                    row);
    }
    fillTipoAluno(sql);
    // Everyone who holds a function in a team is recorded as a leader of each of that team's
    // classes and meetings. A team with 3 meetings and 2 such members gives 6 rows. Null, 0 and
    // negative function codes are left out, and the NOT EXISTS keeps a repeated run from adding
    // the same three codes twice.
    sql.Run(QStringLiteral("INSERT INTO LiderancaAulasEReunioes (CodAulaReuniao, CodParticipante, CodFuncao) "
                           "SELECT DISTINCT a.Codigo, x.CodParticipante, x.CodFuncao "
                           "FROM AulasEReunioes a INNER JOIN EquipesXParticipantes x ON x.CodEquipe = a.CodEquipe "
                           "WHERE x.CodFuncao IS NOT NULL AND x.CodFuncao > 0 AND NOT EXISTS "
                           "(SELECT * FROM LiderancaAulasEReunioes l WHERE l.CodAulaReuniao = a.Codigo "
                           "AND l.CodParticipante = x.CodParticipante AND l.CodFuncao = x.CodFuncao)"));
    rename(sql, kFormasPagto, QStringLiteral("Home Banking"), QStringLiteral("Internet Banking"));
    // The old shared notes go to the user who runs the upgrade: notes are
    // read by their author, and no one logs in as the old placeholder name.
    sql.Run(QStringLiteral("INSERT INTO Anotacoes (CodParticipante, UserName, Anotacoes) "
                           "SELECT p.Codigo, :autor, p.Anotacoes FROM Participantes p "
                           "WHERE p.Anotacoes IS NOT NULL AND Trim(p.Anotacoes) <> '' AND NOT EXISTS "
                           "(SELECT * FROM Anotacoes n WHERE n.CodParticipante = p.Codigo AND n.Anotacoes = p.Anotacoes)"),
            {{QStringLiteral("autor"), ctx.userName.isEmpty() ? QStringLiteral("UserName") : ctx.userName}});
    StepCatalogs::InsertTiposEquipe(sql, Seeds::TiposEquipeStep307());
    StepCatalogs::InsertTiposHistorico(sql, Seeds::TiposHistoricoStep307());
    // Runs after both inserts above, so that the team types and history types they bring are in
    // place when the mapping is made.
    StepCatalogs::MapHistoricoDosTiposEquipe(sql, Seeds::HistoricoDoTipoEquipeW());
    if (novaSigla)
        numberCostCentres(sql);
    // The accounting code starts as a copy of the user's own code; one that has been entered is
    // kept.
    for (const QString &table : {QStringLiteral("CentroDeCusto"), QStringLiteral("PlanoDeContas")})
        sql.Run(QStringLiteral("UPDATE %1 SET CodUsuContabil = CodUsu WHERE CodUsuContabil IS NULL").arg(table));
    // The last entry of Step307Columns is taken to be the one for PlanoDeContas, since its column
    // names are used on that table. A new entry must therefore go before it, not after. Of its
    // columns, only those typed Text(1) are treated as flags and get N.
    for (const auto &[column, type] : SchemaTablesAfterLogin::Step307Columns().last().columns) {
        if (type == QStringLiteral("Text(1)"))
            setWhereNull(sql, QStringLiteral("PlanoDeContas"), column, QStringLiteral("N"));
    }
    // Renamed before the step's permissions are added, so the existing entry is dealt with before
    // new ones arrive.
    StepPermissions::Rename(sql, {{QStringLiteral("Pessoas - Excluir participantes"),
                                   QStringLiteral("Pessoas - Excluir pessoas"), false}});
    StepPermissions::Add(sql, SeedPermissoesAfterLogin::Step307());
    sql.WriteSharedIfMissing(SharedKeys::EmailSuporte);
}

void StepsAfterLogin3x::Versao3071(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    StepCatalogs::InsertTiposHistorico(sql, Seeds::TiposHistoricoStep3071());
}

void StepsAfterLogin3x::Versao3072(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    // Corrects the spelling only where the stored text equals the misspelled one; a relationship
    // the user has worded differently is left alone.
    sql.Run(QStringLiteral("UPDATE TiposRelacionamento SET OrigemM = :certo WHERE OrigemM = :errado"),
            {{QStringLiteral("certo"), QStringLiteral("Tataravô")}, {QStringLiteral("errado"), QStringLiteral("Tataraavô")}});
    sql.Run(QStringLiteral("UPDATE TiposRelacionamento SET OrigemF = :certo WHERE OrigemF = :errado"),
            {{QStringLiteral("certo"), QStringLiteral("Tataravó")}, {QStringLiteral("errado"), QStringLiteral("Tataraavó")}});
    StepCatalogs::InsertNames(sql, kFormasPagto, Seeds::FormasPagtoStep3072());
    StepCatalogs::InsertTiposHistorico(sql, Seeds::TiposHistoricoStep3072());
    for (const QString &name : SavedQueries::Step3072())
        SavedQueries::IncluiSQL(sql, name);
}

void StepsAfterLogin3x::Versao308(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    StepCatalogs::InsertNames(sql, kFormasPagto, Seeds::FormasPagtoStep308());
    // Group 3 becomes the teaching material (step 3081); once it is, its
    // resource types are the church's own and stay where they are.
    const QString materialDidatico = QStringLiteral("Material Didático");
    // This test must come before the rename below. If group 3 were the one renamed, it would
    // already carry the new name here and its types would not be moved to group 12.
    if (sql.Scalar(QStringLiteral("SELECT Nome FROM GruposRecursoTecnico WHERE Codigo = 3")).toString() != materialDidatico)
        sql.Run(QStringLiteral("UPDATE TiposRecursoTecnico SET CodGrupoRecurso = 12 WHERE CodGrupoRecurso = 3"));
    // When this finds a row, Versao3081 sees the new name and leaves its own chain alone. When it
    // finds none, that chain can still supply the name.
    rename(sql, kGruposRecurso, QStringLiteral("Projeção de Imagens"), materialDidatico);
}

void StepsAfterLogin3x::Versao3081(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    // The names move one place along a chain; once "Material Didático" exists
    // the chain has run, and running it again would merge two groups' names.
    if (!hasName(sql, kGruposRecurso, QStringLiteral("Material Didático"))) {
        const QString temporario = QStringLiteral("XXX");
        // Each rename frees the name that the next one gives out; in another order two groups
        // would share a name and then move together. In the end the old "Equipamentos de Projeção"
        // is "Material Didático", the old "Eletrodomésticos" is "Equipamentos de Projeção", and
        // the old "Informática - Suprimentos" is "Eletrodomésticos".
        rename(sql, kGruposRecurso, QStringLiteral("Equipamentos de Projeção"), temporario);
        rename(sql, kGruposRecurso, QStringLiteral("Eletrodomésticos"), QStringLiteral("Equipamentos de Projeção"));
        rename(sql, kGruposRecurso, QStringLiteral("Informática - Suprimentos"), QStringLiteral("Eletrodomésticos"));
        rename(sql, kGruposRecurso, temporario, QStringLiteral("Material Didático"));
    }
    // Stands outside the guard because it is no part of the chain; once done, it finds no row.
    rename(sql, kGruposRecurso, QStringLiteral("Utensílios de Cozinha"), QStringLiteral("Utilidades Domésticas"));
}

void StepsAfterLogin3x::Versao3085(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    const QString centro = QStringLiteral("Cód/Nome do Centro de Custo");
    const QString plano = QStringLiteral("Cód/Nome do Plano de Contas");
    const QString historico = QStringLiteral("Histórico/Origem/Destino");
    // Each table is listed with those of its columns that hold a code and a name together.
    // BI_Contribuicoes differs from the rest: it has the contribution type in place of the
    // account.
    const QList<QPair<QString, QStringList>> tables{
        {QStringLiteral("BI_CentrosDeCusto"), {plano, centro}},
        {QStringLiteral("BI_Contribuicoes"), {centro, QStringLiteral("Cód/Nome do Tipo de Contrib")}},
        {QStringLiteral("BI_Movimento"), {centro, plano}},
        {QStringLiteral("BI_PlanXReal"), {centro, plano}},
        {QStringLiteral("BI_PlanejadoAux"), {centro, plano}},
        {QStringLiteral("BI_RealizadoAux"), {centro, plano}},
    };
    for (const auto &[table, columns] : tables) {
        for (const QString &column : columns)
            sql.WidenText(table, column, 83);
    }
    // Only these two tables have the history column widened, and to 203 rather than 83.
    sql.WidenText(QStringLiteral("BI_CentrosDeCusto"), historico, 203);
    sql.WidenText(QStringLiteral("BI_Movimento"), historico, 203);
}

void StepsAfterLogin3x::Versao309(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    sql.AddColumn(QStringLiteral("Movimentacoes"), QStringLiteral("Detalhamento"), QStringLiteral("Memo"));
    sql.AddColumn(QStringLiteral("PlanoDeContas"), QStringLiteral("Ativo"), QStringLiteral("Text(1)"));
    // A column just added is null on every row, so all existing accounts become active. If the
    // column was there before, an account marked N stays N.
    setWhereNull(sql, QStringLiteral("PlanoDeContas"), QStringLiteral("Ativo"), QStringLiteral("S"));
}

void StepsAfterLogin3x::Versao3010(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    sql.AddColumn(QStringLiteral("Equipes"), QStringLiteral("Planilha"), QStringLiteral("Text(1)"));
    // A year of 0 is stored as null, so that an unknown year has one form only.
    sql.Run(QStringLiteral("UPDATE Participantes SET AnoBatismoNoES = NULL WHERE AnoBatismoNoES = 0"));
    StepCatalogs::MoveResourceTypes(sql, QStringLiteral("Instrumentos Musicais"), Seeds::InstrumentosMusicais());
    StepCatalogs::MoveResourceTypes(sql, QStringLiteral("Acessórios de Inst. Musicais"), Seeds::AcessoriosMusicais());
    // Fills the column added at the top of this step; teams that already have a value keep it.
    setWhereNull(sql, QStringLiteral("Equipes"), QStringLiteral("Planilha"), QStringLiteral("N"));
}

// Needs no StepSql: the check gets the database, the messages and the clipboard straight from the
// context.
void StepsAfterLogin3x::Versao3012(UpgradeContext &ctx)
{
    CpfCnpjRevalidation::VerificaCPFeCNPJ(ctx.db, ctx.messages, ctx.clipboard);
}

void StepsAfterLogin3x::Versao3013(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    const QString numericos = QStringLiteral("TiposNumericos");
    // Starting at 0 is enough, as the update below raises the counter to the largest code.
    sql.AddCounter(numericos, 0);
    // Brought up to the largest code, never down: a code handed out once is
    // not handed out again.
    sql.Run(QStringLiteral("UPDATE ValoresChave SET UltimoCodigo = :ultimo "
                           "WHERE Tabela = :tabela AND (UltimoCodigo IS NULL OR UltimoCodigo < :ultimo)"),
            {{QStringLiteral("ultimo"), sql.MaxCode(numericos)}, {QStringLiteral("tabela"), numericos}});
    sql.Run(QStringLiteral("UPDATE EquipesXParticipantes SET CodFuncao = NULL WHERE CodFuncao = -9999"));
    sql.Run(QStringLiteral("UPDATE Movimentacoes SET NumAta = NULL WHERE NumAta = 0"));
    SeedFuncoes::Insert(sql, SeedFuncoes::Step3013());
}
