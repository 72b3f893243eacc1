/*
 * Upgrades an older database through the steps BD1 to BD5 and Versao20, which StepsBeforeLogin
 * returns as a list with their flags, shapes and error messages. The bodies add columns, indexes
 * and tables through StepTools and send other SQL through the local run helper. Where a new column
 * needs starting values, they are mostly written only if AddColumn reports that it has just
 * created the column, so that later entries are not reset. BD5 relies on a column that BD4 adds,
 * so the order of the steps matters.
 */
#include "core/schema/StepsBeforeLogin.h"

#include "core/db/DdlRoutines.h"
#include "core/db/JetConnection.h"
#include "core/db/StoredDate.h"
#include "core/schema/SchemaDdl.h"
#include "core/schema/SchemaUpgrader.h"
#include "core/schema/StepTools.h"

#include <QDateTime>

namespace {

// The one runner value handed to the StepTools calls that ask for it, so that the statements of
// all these steps are run in the same way.
constexpr auto kEndsStep = StepTools::Runner::EndsStep;

// Takes finished SQL without parameters, so any value must already stand in the text. Data read
// from rows goes through bound parameters instead, as in nameEvents.
void run(UpgradeContext &context, const QString &statement)
{
    StepTools::Run(context, kEndsStep, statement);
}

// The flag serves twice: it is stored with the step, and StepId turns it into the id used in the
// error message. The values are matched to the fields of UpgradeStep by position, so a change in
// the order of those fields must be followed here.
UpgradeStep fatalStep(const QString &flag, UpgradeStep::Shape shape, void (*body)(UpgradeContext &))
{
    return {flag, shape, SchemaUpgrader::ConversionErrorMessage(SchemaUpgrader::StepId(flag)), true, body};
}

} // namespace

namespace BeforeLoginSteps {

void CorrigeBD1(UpgradeContext &context)
{
    for (const char *relationship : {"MusicasRecursosReservados", "ParticipantesRecursosReservados",
                                     "FuncoesRecursosReservados", "EventosRecursosReservados"})
        context.ddl.ExcluiRelacionamento(QString::fromLatin1(relationship));
    // The old index over the column has to go first, because a table cannot hold two indexes of
    // the same name.
    StepTools::DropIndexOver(context, kEndsStep, QStringLiteral("Participantes"), QStringLiteral("NomeEmail"));
    run(context, QStringLiteral("CREATE INDEX NomeEmail ON Participantes (NomeEmail)"));
}

void CorrigeBD2(UpgradeContext &context)
{
    // No type is given for these columns, so their definition comes from StepTools; CorrigeBD3
    // shows the form with an explicit type.
    StepTools::AddColumn(context, QStringLiteral("Eventos"), QStringLiteral("CaminhoArquivoLiturgia"));
    StepTools::AddColumn(context, QStringLiteral("Eventos"), QStringLiteral("CaminhoArquivoBoletim"));
    StepTools::AddColumn(context, QStringLiteral("ParticipanteXFuncoes"), QStringLiteral("Configuracao"));
    StepTools::AddColumn(context, QStringLiteral("ArquivosMusicais"), QStringLiteral("Descricao"));
    StepTools::AddColumn(context, QStringLiteral("Participantes"), QStringLiteral("Email100"));
    // The old address is dropped only once it has been copied.
    if (context.ddl.ExisteCampoNaTabela(QStringLiteral("Participantes"), QStringLiteral("EMail"))
        && context.ddl.ExisteCampoNaTabela(QStringLiteral("Participantes"), QStringLiteral("Email100"))) {
        // Copies over every row without a condition. This cannot later overwrite newer addresses,
        // because the next statement removes EMail and the test above then fails.
        run(context, QStringLiteral("UPDATE Participantes SET Email100 = EMail"));
        run(context, QStringLiteral("ALTER TABLE Participantes DROP COLUMN EMail"));
    }
}

void CorrigeBD3(UpgradeContext &context)
{
    const QString equipes = QStringLiteral("Equipes");
    StepTools::AddColumn(context, QStringLiteral("Participantes"), QStringLiteral("NumID"));
    // TipoEquipe is rebuilt as Text(1) through a copy that keeps every value.
    StepTools::AddColumn(context, equipes, QStringLiteral("TpEquipe"), QStringLiteral("Text"),
                         QStringLiteral("(1)"));
    run(context, QStringLiteral("UPDATE Equipes SET TpEquipe = TipoEquipe"));
    // Jet refuses to drop a column that an index still uses, so the index goes before the column
    // and is created again at the end.
    StepTools::DropIndexOver(context, kEndsStep, equipes, QStringLiteral("TipoEquipe"));
    run(context, QStringLiteral("ALTER TABLE Equipes DROP COLUMN TipoEquipe"));
    StepTools::AddColumn(context, equipes, QStringLiteral("TipoEquipe"));
    // From the drop until this copy, TpEquipe is the only place that holds the team types; it may
    // be dropped only afterwards.
    run(context, QStringLiteral("UPDATE Equipes SET TipoEquipe = TpEquipe"));
    run(context, QStringLiteral("ALTER TABLE Equipes DROP COLUMN TpEquipe"));
    run(context, QStringLiteral("CREATE INDEX TipoEquipe ON Equipes (TipoEquipe)"));
    StepTools::CreateTableIfMissing(context, kEndsStep, QStringLiteral("EquipesNaMusica"), QStringLiteral("BD3"));
}

namespace {

void placeTeams(UpgradeContext &context)
{
    const QString equipes = QStringLiteral("Equipes");
    // Remembered because the parents are written further down, and only for a new column;
    // otherwise teams that have since been placed under a parent would lose it.
    const bool newParent = StepTools::AddColumn(context, equipes, QStringLiteral("CodEquipePai"));
    StepTools::EnsureIndex(context, kEndsStep, equipes, QStringLiteral("IdxCodEquipePai"),
                           QStringLiteral("CodEquipePai"));
    if (StepTools::AddColumn(context, equipes, QStringLiteral("Virtual")))
        run(context, QStringLiteral("UPDATE Equipes SET Virtual = \"N\""));
    StepTools::EnsureIndex(context, kEndsStep, equipes, QStringLiteral("IdxVirtual"), QStringLiteral("Virtual"));
    if (newParent) {
        // Every team first gets -9999, then those with the supplier word in their name are changed
        // to -9997, so this order must stay. "Fornecedores de Som" contains FORNECEDOR once in
        // capitals and ends with -9997; "Coral" keeps -9999.
        run(context, QStringLiteral("UPDATE Equipes SET CodEquipePai = -9999"));
        run(context, QStringLiteral(
                         "UPDATE Equipes SET CodEquipePai = -9997 WHERE InStr(UCase(Nome), \"FORNECEDOR\") > 0"));
    }
}

void rekeyMemberships(UpgradeContext &context)
{
    const QString table = QStringLiteral("EquipesXParticipantes");
    // Must be read before AddColumn creates the column, since both the dropping of the old key and
    // the adding of the new one depend on it.
    const bool newKey = !context.ddl.ExisteCampoNaTabela(table, QStringLiteral("CodEquipesXParticipantes"));
    if (newKey) {
        // The older key, whatever its name; a database without one has nothing to drop.
        for (const JetIndex &index : context.db.IndexList(table)) {
            // A table can have only one primary key, so the old one must be gone before the new
            // constraint is added. Its name comes from the database and may hold spaces or other
            // signs, hence the brackets.
            if (index.primary)
                run(context, QStringLiteral("ALTER TABLE EquipesXParticipantes DROP CONSTRAINT %1")
                                 .arg(SchemaDdl::Bracketed(index.name)));
        }
    }
    StepTools::AddColumn(context, table, QStringLiteral("CodFuncao"));
    StepTools::AddColumn(context, table, QStringLiteral("CodEquipesXParticipantes"));
    StepTools::EnsureIndex(context, kEndsStep, table, QStringLiteral("IdxCodFuncao"), QStringLiteral("CodFuncao"));
    // The constraint accepts neither nulls nor duplicates, so the column as added above must
    // already give each existing row its own value.
    if (newKey)
        run(context, QStringLiteral("ALTER TABLE EquipesXParticipantes ADD CONSTRAINT PrimaryKey "
                                    "PRIMARY KEY (CodEquipesXParticipantes)"));
}

void markLegalPersons(UpgradeContext &context)
{
    const QString table = QStringLiteral("Participantes");
    StepTools::AddColumn(context, table, QStringLiteral("Site"));
    // Everyone starts as F, then the members of any team with FORNECEDOR in its name become J, the
    // same name test as in placeTeams. One such team is enough, whatever other teams the person is
    // in. With the column already present, neither update runs.
    if (StepTools::AddColumn(context, table, QStringLiteral("TipoPessoa"))) {
        run(context, QStringLiteral("UPDATE Participantes SET TipoPessoa = \"F\""));
        run(context, QStringLiteral(
                         "UPDATE Participantes SET TipoPessoa = \"J\" WHERE Codigo IN "
                         "(SELECT EP.CodParticipante FROM EquipesXParticipantes AS EP INNER JOIN Equipes AS E "
                         "ON E.Codigo = EP.CodEquipe WHERE InStr(UCase(E.Nome), \"FORNECEDOR\") > 0)"));
    }
    StepTools::EnsureIndex(context, kEndsStep, table, QStringLiteral("IdxTipoPessoa"), QStringLiteral("TipoPessoa"));
}

void setEventTypeWeekdays(UpgradeContext &context)
{
    const QString table = QStringLiteral("TiposEvento");
    const bool newDay = StepTools::AddColumn(context, table, QStringLiteral("DiaDaSemana"));
    const bool newWeekly = StepTools::AddColumn(context, table, QStringLiteral("Semanal"));
    if (newDay) {
        // The first word of the list that the name holds gives the weekday.
        const std::pair<const char *, const char *> days[] = {
            {"DOMIN", "1"}, {"SEGUNDA", "2"}, {"TERÇA", "3"}, {"QUARTA", "4"},
            {"QUINTA", "5"}, {"SEXTA", "6"}, {"SÁBADO", "7"},
        };
        // The null test makes the first match final: a type named "Segunda e Quarta" gets 2 from
        // SEGUNDA and is passed over when QUARTA comes. A name without any of the words stays
        // null. The words hold accented letters and are read as UTF-8, while the digits are plain
        // Latin-1.
        for (const auto &[word, day] : days)
            run(context, QStringLiteral("UPDATE TiposEvento SET DiaDaSemana = \"%1\" WHERE DiaDaSemana IS NULL "
                                        "AND InStr(UCase(Nome), \"%2\") > 0")
                             .arg(QString::fromLatin1(day), QString::fromUtf8(word)));
    }
    // Must follow the weekday updates, because an event type counts as weekly exactly when it has
    // a weekday.
    if (newWeekly) {
        run(context, QStringLiteral("UPDATE TiposEvento SET Semanal = \"S\" WHERE DiaDaSemana IS NOT NULL"));
        run(context, QStringLiteral("UPDATE TiposEvento SET Semanal = \"N\" WHERE DiaDaSemana IS NULL"));
    }
}

} // namespace

// The parts alter existing tables first; the two event tables are created last, if they are
// missing.
void CorrigeBD4(UpgradeContext &context)
{
    placeTeams(context);
    rekeyMemberships(context);
    markLegalPersons(context);
    setEventTypeWeekdays(context);
    StepTools::CreateTableIfMissing(context, kEndsStep, QStringLiteral("ParticipantesXFuncoesNoEvento"),
                                    QStringLiteral("BD4"));
    StepTools::CreateTableIfMissing(context, kEndsStep, QStringLiteral("EquipesNoEvento"), QStringLiteral("BD4"));
}

namespace {

// "<type> - <date> <time>", the date and the time as Access writes them.
QString eventName(const QVariant &typeName, const QVariant &start)
{
    // A missing type gives an empty text, so the name then starts with " - ".
    QString name = typeName.toString() + QStringLiteral(" - ");
    const QDateTime when = StoredDate::wallClock(start);
    if (when.isValid())
        name += when.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ')
                + when.toString(QStringLiteral("HH:mm:ss"));
    else
        name += QLatin1Char(' ');
    return name;
}

// Gives every event a name built from its type and start, replacing any name it has, so it may run
// only when the column is new. The LEFT JOIN keeps events whose type is missing. The name is built
// here and bound as a parameter, so a quote in a type name cannot break the SQL.
void nameEvents(UpgradeContext &context)
{
    const JetRecordset events = context.db.Query(QStringLiteral(
        "SELECT E.Codigo, T.Nome, E.DataInicial FROM Eventos AS E LEFT JOIN TiposEvento AS T "
        "ON T.Codigo = E.CodTipoEvento"));
    for (int row = 0; row < events.RecordCount(); ++row)
        context.db.Execute(QStringLiteral("UPDATE Eventos SET Nome = :nome WHERE Codigo = :codigo"),
                           {{QStringLiteral("nome"), eventName(events.value(row, 1), events.value(row, 2))},
                            {QStringLiteral("codigo"), events.value(row, 0)}});
}

} // namespace

void CorrigeBD5(UpgradeContext &context)
{
    const QString eventos = QStringLiteral("Eventos");
    StepTools::AddColumn(context, eventos, QStringLiteral("CodEventoPai"));
    StepTools::EnsureIndex(context, kEndsStep, eventos, QStringLiteral("IdxCodEventoPai"), QStringLiteral("CodEventoPai"));
    // The result is kept because the names are filled in only after the remaining columns and
    // indexes are in place.
    const bool newName = StepTools::AddColumn(context, eventos, QStringLiteral("Nome"));
    StepTools::EnsureIndex(context, kEndsStep, eventos, QStringLiteral("IdxNomeEvento"), QStringLiteral("Nome"));
    if (StepTools::AddColumn(context, eventos, QStringLiteral("Pago")))
        run(context, QStringLiteral("UPDATE Eventos SET Pago = \"N\""));
    StepTools::EnsureIndex(context, kEndsStep, eventos, QStringLiteral("IdxEventoPago"), QStringLiteral("Pago"));
    if (newName)
        nameEvents(context);
    // CodFuncao is added by CorrigeBD4, so this step cannot run before that one. It needs no
    // guard: once the zeros are null, a repeat finds no row.
    run(context, QStringLiteral("UPDATE EquipesXParticipantes SET CodFuncao = Null WHERE CodFuncao = 0"));
    StepTools::CreateTableIfMissing(context, kEndsStep, QStringLiteral("Pagamentos"), QStringLiteral("BD5"));
    StepTools::CreateTableIfMissing(context, kEndsStep, QStringLiteral("ValorAtualPagto"), QStringLiteral("BD5"));
}

} // namespace BeforeLoginSteps

// Lists the steps from BD1 upwards, each with its body. The BD steps are marked transactional,
// while Versao20 is marked to run without a transaction. A new step that uses columns of an
// earlier one belongs after it.
UpgradeSteps StepsBeforeLogin()
{
    using Shape = UpgradeStep::Shape;
    return {
        fatalStep(QStringLiteral("BD1"), Shape::Transactional, BeforeLoginSteps::CorrigeBD1),
        fatalStep(QStringLiteral("BD2"), Shape::Transactional, BeforeLoginSteps::CorrigeBD2),
        fatalStep(QStringLiteral("BD3"), Shape::Transactional, BeforeLoginSteps::CorrigeBD3),
        fatalStep(QStringLiteral("BD4"), Shape::Transactional, BeforeLoginSteps::CorrigeBD4),
        fatalStep(QStringLiteral("BD5"), Shape::Transactional, BeforeLoginSteps::CorrigeBD5),
        fatalStep(QStringLiteral("Versao20"), Shape::WithoutTransaction, BeforeLoginSteps::CorrigeVersao20),
    };
}
