// Step 20: the step that creates most of the tables. Its statements run one
// by one; a statement that fails is shown and skipped, and the step goes on.

#include "core/schema/StepsBeforeLogin.h"

#include "core/db/DdlRoutines.h"
#include "core/schema/SchemaDdl.h"
#include "core/schema/SchemaReference.h"
#include "core/schema/SeedInsert.h"
#include "core/schema/StepTools.h"
#include "core/schema/StepsBeforeLoginSeeds.h"

namespace {

constexpr auto kGoesOn = StepTools::Runner::GoesOn;
// Picks the reference columns that addStepColumns adds. createTable does not use it: there each
// table brings the step whose shape it is created in.
const QString kStep = QStringLiteral("20");

// True when the statement succeeded. The conversions below check this before they drop the column
// they read from; most plain statements ignore it.
bool run(UpgradeContext &context, const QString &statement)
{
    return StepTools::Run(context, kGoesOn, statement);
}

void runAll(UpgradeContext &context, const QStringList &statements)
{
    StepTools::RunAll(context, kGoesOn, statements);
}

// Only the name is handed to AddColumn, not the type. A column that needs a shape of its own, such
// as CEPNew, is added by a direct call with type and size.
void addStepColumns(UpgradeContext &context, const QString &table)
{
    for (const SchemaDdl::Column &column : SchemaDdl::ReferenceColumns(table, kStep))
        StepTools::AddColumn(context, table, column.name);
}

// Shapes of step 20's own tables that later steps convert.
QList<SchemaDdl::Column> withOlderShape(const QString &table, QList<SchemaDdl::Column> columns)
{
    // The list is this function's own copy, so the reference columns keep their types. Only
    // Movimento.Codigo is changed here; other tables leave the loop as they came.
    for (SchemaDdl::Column &column : columns) {
        if (table == QLatin1String("Movimento") && column.name == QLatin1String("Codigo"))
            column.type = QStringLiteral("AutoIncrement");
    }
    // olderShapeStatements puts a foreign key on CodFormaPagto, so the two functions must be
    // changed together.
    if (table == QLatin1String("Parcelas"))
        columns << SchemaDdl::Column{QStringLiteral("CodFormaPagto"), QStringLiteral("Integer")}
                << SchemaDdl::Column{QStringLiteral("NumCheque"), QStringLiteral("Text(16)")};
    // Both columns are indexed by olderShapeStatements, which would fail on a table made without
    // them.
    if (table == QLatin1String("PlanoDeContas"))
        columns << SchemaDdl::Column{QStringLiteral("Planejado"), QStringLiteral("Text(1)")}
                << SchemaDdl::Column{QStringLiteral("Realizado"), QStringLiteral("Text(1)")};
    return columns;
}

// Indexes and relationships of those shapes.
QStringList olderShapeStatements(const QString &table)
{
    if (table == QLatin1String("PlanoDeContas"))
        return {SchemaDdl::CreateIndex(table, QStringLiteral("Planejado"), {QStringLiteral("Planejado")}),
                SchemaDdl::CreateIndex(table, QStringLiteral("Realizado"), {QStringLiteral("Realizado")})};
    // FormasPagto has to exist by now, which is why CorrigeVersao20 lists it before Parcelas.
    if (table == QLatin1String("Parcelas"))
        return {QStringLiteral("ALTER TABLE Parcelas ADD CONSTRAINT FormasPagtoParcelas "
                               "FOREIGN KEY (CodFormaPagto) REFERENCES FormasPagto (Codigo)")};
    // Participantes is not created by this step; it must already be in the database.
    if (table == QLatin1String("PresencaEventos"))
        return {QStringLiteral("ALTER TABLE PresencaEventos ADD CONSTRAINT ParticipantesPresencaEventos "
                               "FOREIGN KEY (CodParticipante) REFERENCES Participantes (Codigo)")};
    return {};
}

// Creates a table as step 20 makes it, with its keys and indexes, and seeds
// a catalogue right after.
void createTable(UpgradeContext &context, const QString &table)
{
    // The name must be one the reference knows, since the result is dereferenced at once.
    const ReferenceTable *reference = SchemaReference::Table(table);
    // Tables that a later step rebuilds are made in the shape it gives them.
    const QString step = QString::fromUtf8(reference->step);
    // The result is not looked at: when the table cannot be created, the indexes and rows below
    // are still tried, each failing or succeeding on its own.
    run(context, SchemaDdl::CreateTable(table, withOlderShape(table, SchemaDdl::ReferenceColumns(table, step)),
                                         SchemaDdl::ReferenceKey(table, step)));
    // Columns, key and indexes are all asked for with the same step, so that the indexes match the
    // columns the table was just given.
    for (const ReferenceIndex *index : SchemaDdl::ReferenceIndexes(table, step))
        run(context, SchemaDdl::CreateIndex(*index));
    runAll(context, olderShapeStatements(table));
    // Rows go in last, when the keys, indexes and relationships are already there to check them.
    runAll(context, StepsBeforeLoginSeeds::CatalogueRows(table));
}

// Tables are created in the order of the list, so a table that a foreign key points to must be
// listed before the one that holds the key.
void createTables(UpgradeContext &context, std::initializer_list<const char *> tables)
{
    for (const char *table : tables)
        createTable(context, QString::fromLatin1(table));
}

void addMusicFileAndTeamColumns(UpgradeContext &context)
{
    addStepColumns(context, QStringLiteral("ArquivosMusicais"));
    // Fills only the rows still without a value, so marks already set survive when the step runs
    // again.
    run(context, QStringLiteral("UPDATE ArquivosMusicais SET Importado = \"N\" WHERE Importado IS NULL"));
    addStepColumns(context, QStringLiteral("Hinarios"));
    run(context, QStringLiteral("UPDATE Hinarios SET Importado = \"N\" WHERE Importado IS NULL"));
    addStepColumns(context, QStringLiteral("Equipes"));
    addStepColumns(context, QStringLiteral("Eventos"));
    // An index needs its column to exist, so both come after addStepColumns has run on Equipes.
    run(context, QStringLiteral("CREATE INDEX DataInic ON Equipes (DataInic)"));
    run(context, QStringLiteral("CREATE INDEX CodEquipePai ON Equipes (CodEquipePai)"));
}

// Permission rows are inserted without a check. Functions are looked up by name first, because the
// church may already have one of that name and would otherwise get it twice.
void fillCatalogues(UpgradeContext &context)
{
    runAll(context, StepsBeforeLoginSeeds::PermissionRows());
    for (const StepsBeforeLoginSeeds::Function &function : StepsBeforeLoginSeeds::Functions()) {
        const QString name = QString::fromUtf8(function.name);
        if (!context.ddl.JaExisteFuncao(name))
            run(context, SeedInsert::Statement(QStringLiteral("Funcoes"),
                                               {QStringLiteral("Nome"), QStringLiteral("TipoFuncao")},
                                               {name, function.kind}));
    }
}

void convertSongs(UpgradeContext &context)
{
    const QString musicas = QStringLiteral("Musicas");
    // The column has to hold six characters of text before the next statement pads the numbers
    // with zeros.
    run(context, QStringLiteral("ALTER TABLE Musicas ALTER COLUMN NumHino Text(6)"));
    // "45" becomes "00000045" and its last six characters, "000045", are kept. As text it now
    // sorts before "000123", whereas "45" would sort after "123". Numbers that already have six
    // characters, empty ones and nulls are left alone.
    run(context, QStringLiteral("UPDATE Musicas SET NumHino = Right(\"000000\" & NumHino, 6) "
                                "WHERE Tipo = \"H\" AND Len(NumHino) BETWEEN 1 AND 5"));
    addStepColumns(context, musicas);
    run(context, QStringLiteral("UPDATE Musicas SET Importada = \"N\" WHERE Importada IS NULL"));
    // Each index bears the name of its single column. The loop follows addStepColumns so that
    // columns added by this step can be indexed too.
    for (const char *index : {"NumHino", "CodExecutor", "Estilo", "CodAndamento", "SiglaLivBib",
                              "PrimeiraLinha", "Estribilho"})
        run(context, SchemaDdl::CreateIndex(musicas, QString::fromLatin1(index), {QString::fromLatin1(index)}));
    // The old author column goes only once its text is in its new place.
    if (context.ddl.ExisteCampoNaTabela(musicas, QStringLiteral("Autor"))
        && run(context, QStringLiteral("UPDATE Musicas SET AutoriaMusica = Autor WHERE Autor IS NOT NULL")))
        run(context, QStringLiteral("ALTER TABLE Musicas DROP COLUMN Autor"));
    // The index over Nome goes first, so that the new one is neither a second index on the column
    // nor refused because its name is taken.
    StepTools::DropIndexOver(context, kGoesOn, musicas, QStringLiteral("Nome"));
    // The index is not unique, so two songs may share a name. The flag is true only when the index
    // was really created.
    context.rebuiltSongNameIndex = run(context, QStringLiteral("CREATE INDEX Nome ON Musicas (Nome)"));
}

// CEP is rebuilt at its new width through a copy; each column is dropped only
// after the copy of its values succeeded.
void rebuildPostalCode(UpgradeContext &context)
{
    const QString table = QStringLiteral("Participantes");
    // Without an old column there are no values to carry over, and the new one is enough.
    if (!context.ddl.ExisteCampoNaTabela(table, QStringLiteral("CEP"))) {
        StepTools::AddColumn(context, table, QStringLiteral("CEP"));
        return;
    }
    StepTools::AddColumn(context, table, QStringLiteral("CEPNew"), QStringLiteral("Text"), QStringLiteral("(9)"));
    // The drop is tried only after the copy succeeded. If either fails, CEP is still there with
    // its values and the function stops, leaving CEPNew beside it.
    if (!run(context, QStringLiteral("UPDATE Participantes SET CEPNew = CEP"))
        || !run(context, QStringLiteral("ALTER TABLE Participantes DROP COLUMN CEP")))
        return;
    // The name is free again only now that the old column is gone.
    StepTools::AddColumn(context, table, QStringLiteral("CEP"));
    // Until this copy succeeds CEPNew is the only place that holds the values, so a failure here
    // must leave it standing.
    if (run(context, QStringLiteral("UPDATE Participantes SET CEP = CEPNew")))
        run(context, QStringLiteral("ALTER TABLE Participantes DROP COLUMN CEPNew"));
}

// Tells convertPersonFlags which columns are new in this run. A column left at false may already
// hold values the users entered, and these must not be overwritten.
struct NewPersonColumns
{
    bool congrega = false;
    bool vinculo = false;
};

NewPersonColumns addPersonColumns(UpgradeContext &context)
{
    const QString table = QStringLiteral("Participantes");
    run(context, QStringLiteral("ALTER TABLE Participantes ALTER COLUMN Tel Text(80)"));
    StepTools::AddColumn(context, table, QStringLiteral("Pais"));
    rebuildPostalCode(context);
    NewPersonColumns added;
    // Congrega, CaminhoFoto and CodVinculo are added one by one, ahead of addStepColumns, because
    // the result of each call is needed. Moving the general call up could add them first and lose
    // that answer.
    added.congrega = StepTools::AddColumn(context, table, QStringLiteral("Congrega"));
    StepTools::AddColumn(context, table, QStringLiteral("CodIgreja"));
    context.createdCaminhoFoto = StepTools::AddColumn(context, table, QStringLiteral("CaminhoFoto"));
    added.vinculo = StepTools::AddColumn(context, table, QStringLiteral("CodVinculo"));
    addStepColumns(context, table);
    // Added here and dropped by later steps.
    StepTools::AddColumn(context, table, QStringLiteral("PastorBatismo"), QStringLiteral("Text"),
                         QStringLiteral("(50)"));
    return added;
}

// The old "eventual" and "external" marks become the bond and the place of
// attendance; they are dropped only when their conversion succeeded, and the
// new columns are derived only when this run added them.
void convertPersonFlags(UpgradeContext &context, const NewPersonColumns &added)
{
    const QString table = QStringLiteral("Participantes");
    // Either old mark may be missing, and an UPDATE that names a missing column fails, so each
    // statement below runs only when the columns it reads are there.
    const bool eventual = context.ddl.ExisteCampoNaTabela(table, QStringLiteral("Eventual"));
    const bool externo = context.ddl.ExisteCampoNaTabela(table, QStringLiteral("Externo"));
    // Combined with &=, which still runs the next statement after a failure; && would skip it. One
    // failure is enough to keep both old columns.
    bool converted = true;
    if (added.congrega && externo)
        converted &= run(context, QStringLiteral("UPDATE Participantes SET Congrega = \"I\" WHERE Externo = \"S\""));
    // A natural person (TipoPessoa "F") with Eventual "S" gets "F"; one with both marks "N" gets
    // "M"; one with Eventual "N" and Externo "S" gets no bond here. Rows with TipoPessoa "J" get
    // "N", which needs neither old mark.
    if (added.vinculo) {
        if (eventual)
            converted &= run(context, QStringLiteral("UPDATE Participantes SET CodVinculo = \"F\" "
                                                     "WHERE Eventual = \"S\" AND TipoPessoa = \"F\""));
        if (eventual && externo)
            converted &= run(context, QStringLiteral("UPDATE Participantes SET CodVinculo = \"M\" WHERE "
                                                     "Eventual = \"N\" AND Externo = \"N\" AND TipoPessoa = \"F\""));
        converted &= run(context, QStringLiteral("UPDATE Participantes SET CodVinculo = \"N\" WHERE TipoPessoa = \"J\""));
    }
    if (!converted)
        return;
    // The index is dropped before its column, because a column that is still indexed cannot be
    // dropped.
    for (const QString &column : {QStringLiteral("Eventual"), QStringLiteral("Externo")}) {
        StepTools::DropIndexOver(context, kGoesOn, table, column);
        StepTools::DropColumnIfExists(context, kGoesOn, table, column);
    }
}

void convertFunctionKinds(UpgradeContext &context)
{
    addStepColumns(context, QStringLiteral("RecursosTecnicos"));
    addStepColumns(context, QStringLiteral("TiposFuncao"));
    // Codigo is the primary key, so the key is taken off while the column changes type and put
    // back afterwards.
    run(context, QStringLiteral("ALTER TABLE TiposFuncao DROP CONSTRAINT PrimaryKey"));
    run(context, QStringLiteral("ALTER TABLE TiposFuncao ALTER COLUMN Codigo Integer"));
    run(context, QStringLiteral("ALTER TABLE TiposFuncao ADD CONSTRAINT PrimaryKey PRIMARY KEY (Codigo)"));
    // By code, and only where the church kept the first name and group.
    run(context, QStringLiteral("UPDATE TiposFuncao SET Grupo = 2 WHERE Codigo BETWEEN 1 AND 20 AND Grupo IS NULL"));
    // After a first run the old names no longer match, so running the step again changes nothing.
    for (const StepsBeforeLoginSeeds::Kind &kind : StepsBeforeLoginSeeds::Kinds())
        run(context, QStringLiteral("UPDATE TiposFuncao SET Nome = %1 WHERE Codigo = %2 AND Nome = %3")
                         .arg(SeedInsert::Literal(QString::fromUtf8(kind.name)))
                         .arg(kind.code)
                         .arg(SeedInsert::Literal(QString::fromUtf8(kind.oldName))));
    // Inserted once the key is back, so that a code already in the table is refused instead of
    // doubled.
    runAll(context, StepsBeforeLoginSeeds::NewKindRows());
}

} // namespace

void BeforeLoginSteps::CorrigeVersao20(UpgradeContext &context)
{
    createTables(context, {"Autores", "LeiturasBiblicas", "LeiturasXTemas"});
    addMusicFileAndTeamColumns(context);
    createTables(context, {"ComparaCongXFAC", "ComparaKTVXCC", "CentroDeCusto", "Competencia", "ContaBancaria",
                           "ContaPorCentroDeCusto", "ContasAPagarEReceber", "Movimento", "FormasPagto", "Log",
                           "TransfOrcamentaria", "Lotes", "Parcelas", "PlanejamentoMensal", "PlanejamentoPeriodo",
                           "PlanoDeContas", "Projetos", "ReceitaRealizadaPlanejada", "DiasTurma", "EstadosCivis",
                           "TiposEquipe", "FormasTratamento", "GrausDeInstrucao", "GruposFuncionais", "Grupos",
                           "GruposXPermissoes", "Usuarios", "GruposXUsuarios", "TiposHistorico", "Historico",
                           "Movimentacoes", "Permissoes"});
    // Needs the tables of the batch above, which ends with Permissoes.
    fillCatalogues(context);
    createTables(context, {"PresencaClasse", "PresencaEventos", "Relacionamentos", "TiposMovimento",
                           "TiposRelacionamento", "Compassos", "Andamentos", "Estilos", "Formas",
                           "GrausDeDificuldade", "LivrosBiblicos", "Naipes", "TiposAcompanhamento",
                           "TiposOrquestracao", "TiposCoro", "Tonalidades"});
    convertSongs(context);
    // The inner call runs first, as the argument: the new columns are in place before the old
    // marks are converted.
    convertPersonFlags(context, addPersonColumns(context));
    convertFunctionKinds(context);
}
