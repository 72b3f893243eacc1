/*
 * Holds the step bodies from 203 to 21118, which bring tables, columns, indexes, seed rows and
 * shared settings up to the shape that step 30 and later steps start from. Each body wraps the
 * context it receives in its own StepSql and sends most of its changes through it, so the steps
 * share no state but the database, the settings and the flags in the context. Later bodies rely on
 * columns and values left by earlier ones, which makes the order of the list binding. Most changes
 * are guarded by a test for what is already there, so that a step can meet a database it has
 * already changed.
 */
#include "core/schema/StepsAfterLogin2x.h"

#include "core/db/DdlRoutines.h"
#include "core/db/JetConnection.h"
#include "core/schema/SeedCatalogosAfterLogin.h"
#include "core/schema/SeedFuncoes.h"
#include "core/schema/StepPermissions.h"
#include "core/schema/StepSql.h"
#include "core/schema/UpgradeStep.h"
#include "core/settings/IniFile.h"
#include "core/settings/SharedSettings.h"

#include <QDateTime>

using Seeds = SeedCatalogosAfterLogin;

namespace {

// A setting a step writes when the church has none: the setting's own
// default, or the step's text where the step says otherwise.
struct SharedValue
{
    // The key is held by reference, so a SharedValue must not outlive it; here the values live
    // just for the writeShared call that lists them. An entry with a key alone, such as
    // {SharedKeys::Membro}, leaves value empty.
    const TextKey &key;
    QString value = {};
};

void writeShared(StepSql &sql, std::initializer_list<SharedValue> values)
{
    for (const SharedValue &v : values)
        sql.WriteSharedIfMissing(v.key, v.value);
}

// Adds each (column, type) pair that is missing.
void addColumns(StepSql &sql, const QString &table, const QList<QPair<QString, QString>> &columns)
{
    for (const auto &[column, type] : columns)
        sql.AddColumn(table, column, type);
}

// Tells whether the table has at least the listed columns. Extra columns do not matter and types
// are not compared. A missing table gives false before any column is looked up, and an empty list
// gives true for a table that exists.
bool hasColumns(StepSql &sql, const QString &table, const QStringList &columns)
{
    if (!sql.HasTable(table))
        return false;
    for (const QString &column : columns) {
        if (!sql.HasColumn(table, column))
            return false;
    }
    return true;
}

// Drops a table of an older shape and creates it anew; a table that already
// has the current shape keeps its rows (a second run must not wipe the links
// people entered since).
void recreateUnlessCurrent(StepSql &sql, const QString &table, const QStringList &shape,
                           const QString &columns, const QStringList &indexes)
{
    if (hasColumns(sql, table, shape))
        return;
    // A missing table also lands here, because hasColumns gives false for it, and then there is
    // nothing to drop. For an older shape the rows go with the table, so the caller has to fill it
    // again where it needs content.
    if (sql.HasTable(table))
        sql.Run(QStringLiteral("DROP TABLE ") + table);
    sql.CreateTable(table, columns, indexes);
}

// The statement must be a SELECT Count(*), since the answer is whether that count is above zero.
// Any other query would have its value taken for a count.
bool exists(StepSql &sql, const QString &statement, const QVariantMap &params)
{
    return sql.Count(statement, params) > 0;
}

} // namespace

// Renames two permissions, adds permission 161 for the administrators and sets the starting team
// of five of their other permissions. The renames come first and do not depend on the group, so
// they are made even when the step returns early.
void StepsAfterLogin2x::Versao203(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    StepPermissions::Rename(
        sql, {{QStringLiteral("Participantes - Remover participante de equipe"),
               QStringLiteral("Participantes - Remover participante de equipe (Organograma)"), true},
              {QStringLiteral("Equipes - Alterar equipes (organograma)"),
               QStringLiteral("Equipes - Alterar equipes (Organograma)"), true}});

    // The group is found by its exact name. Without it there is no one to grant to, and both the
    // new permission and the root update are skipped.
    const std::optional<int> admin =
        sql.Code(QStringLiteral("SELECT Codigo FROM Grupos WHERE Nome = 'Administradores'"));
    if (!admin)
        return;
    // Row 161 may exist under a later name: look for its code as well, or a
    // second run would fail on the key and end the program.
    const QString name161 = QStringLiteral("Participantes - Remover participante de equipe (Outras Equipes)");
    if (!ctx.ddl.JaExistePermissao(name161)
        && !exists(sql, QStringLiteral("SELECT Count(*) FROM Permissoes WHERE Codigo = 161"), {})) {
        sql.Run(QStringLiteral("INSERT INTO Permissoes (Codigo, Nome, APartirDe, Habilitada) "
                               "VALUES (161, :nome, 'E', 'S')"),
                {{QStringLiteral("nome"), name161}});
        // The grant sits inside the same test as the insert: when row 161 or its name is already
        // there, the administrators' grant is left as it stands. The value -9998 is the one
        // Versao250 puts back where 161 has come to point at the root team.
        StepPermissions::Grant(sql, 161, *admin, QStringLiteral("S"), -9998);
    }
    // Needs a root team, as its code is what gets written. With root 3, the rows of the
    // administrators for 85, 120, 5, 6 and 86 get APartirDe = 3, whatever they held before.
    if (const std::optional<int> root = sql.RootTeam())
        sql.Run(QStringLiteral("UPDATE GruposXPermissoes SET APartirDe = :raiz "
                               "WHERE CodGrupo = :grupo AND CodPermissao IN (85, 120, 5, 6, 86)"),
                {{QStringLiteral("raiz"), *root}, {QStringLiteral("grupo"), *admin}});
}

void StepsAfterLogin2x::Versao220(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    // The step reads this flag and rebuiltSongNameIndex further down but sets neither. Each one,
    // when true, makes the step leave out the matching piece of work.
    if (!ctx.createdCaminhoFoto)
        sql.WidenText(QStringLiteral("Participantes"), QStringLiteral("CaminhoFoto"), 120);
    sql.AddIndexedColumn(QStringLiteral("Movimento"), QStringLiteral("CodFormaPagto"), QStringLiteral("Integer"),
                         QStringLiteral("CodFormaPagto"));
    sql.AddIndexedColumn(QStringLiteral("Movimento"), QStringLiteral("NumCheque"), QStringLiteral("Text(16)"),
                         QStringLiteral("NumCheque"));
    // The relationship has to go before the column: Jet refuses to drop a column that a
    // relationship still uses.
    ctx.ddl.ExcluiRelacionamentoComBaseNosCampos(QStringLiteral("Parcelas"), QStringLiteral("CodformaPagto"),
                                                 QStringLiteral("FormasPagto"), QStringLiteral("Codigo"));
    sql.DropColumn(QStringLiteral("Parcelas"), QStringLiteral("CodFormaPagto"));
    sql.DropColumn(QStringLiteral("Parcelas"), QStringLiteral("NumCheque"));
    if (!ctx.rebuiltSongNameIndex)
        sql.RebuildIndex(QStringLiteral("Musicas"), QStringLiteral("Nome"), QStringLiteral("NomeMusica"));
    // Organisations carry no congregation place nor active flag (step 240
    // clears them); leaving them out keeps a second run from setting them.
    sql.Run(QStringLiteral("UPDATE Participantes SET Congrega = 'L' "
                           "WHERE Congrega IS NULL AND (TipoPessoa IS NULL OR TipoPessoa <> 'J')"));
    // The test for a null TipoPessoa is needed next to the <> 'J', because in SQL a comparison
    // with Null is never true. Without it, people with no TipoPessoa would be passed over. Rows
    // that already have a value in Ativo are not touched.
    sql.Run(QStringLiteral("UPDATE Participantes SET Ativo = 'S' "
                           "WHERE Ativo IS NULL AND (TipoPessoa IS NULL OR TipoPessoa <> 'J')"));
}

// Adds columns to people and events, then writes the texts for the kinds of bond. Entries that
// carry a text here, such as "Congregado(a)", use it in place of the key's default.
void StepsAfterLogin2x::Versao231(UpgradeContext &ctx)
{
    StepSql sql(ctx, StepSql::Mode::Strict);
    addColumns(sql, QStringLiteral("Participantes"),
               {{QStringLiteral("Complemento"), QStringLiteral("Text(40)")},
                {QStringLiteral("Numero"), QStringLiteral("Text(25)")},
                {QStringLiteral("DataFalec"), QStringLiteral("DateTime")}});
    sql.AddIndexedColumn(QStringLiteral("Eventos"), QStringLiteral("CodEquipeOrg"), QStringLiteral("Integer"),
                         QStringLiteral("CodEquipeOrg"));
    writeShared(sql, {{SharedKeys::Membro},
                      {SharedKeys::Congregado, QStringLiteral("Congregado(a)")},
                      {SharedKeys::FreqEventual},
                      {SharedKeys::Visitante},
                      {SharedKeys::Desligado, QStringLiteral("Desligado(a)")},
                      {SharedKeys::Excluido, QStringLiteral("Excluído(a)")},
                      {SharedKeys::Nenhum},
                      {SharedKeys::NomeVinculos},
                      {SharedKeys::Ativo, QStringLiteral("Ativo(a)")}});
}

// Moves the two team columns of Eventos into rows of EquipesNoEvento and then removes them. Each
// column is copied and dropped before the next is looked at, so the second copy already sees the
// rows of the first. An event 12 with team 5 in both columns gets (12, 5) from CodEquipeSom, and
// NOT EXISTS keeps CodEquipeImagem from adding the pair again.
void StepsAfterLogin2x::Versao240(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    sql.WidenText(QStringLiteral("Usuarios"), QStringLiteral("Login"), 40);
    for (const QString &column : {QStringLiteral("CodEquipeSom"), QStringLiteral("CodEquipeImagem")}) {
        // A column that is gone was moved by an earlier run. Without this test the copy would name
        // a column the table lacks and fail.
        if (!sql.HasColumn(QStringLiteral("Eventos"), column))
            continue;
        // The copy must succeed before the column goes: a failure here rolls
        // the step back instead of dropping the teams of every event.
        sql.Must(QStringLiteral("INSERT INTO EquipesNoEvento (CodEvento, CodEquipe) "
                                "SELECT e.Codigo, e.%1 FROM Eventos e "
                                "WHERE e.%1 IS NOT NULL AND e.%1 <> 0 AND NOT EXISTS "
                                "(SELECT * FROM EquipesNoEvento x WHERE x.CodEvento = e.Codigo AND x.CodEquipe = e.%1)")
                     .arg(column));
        // The index named after the column goes first, since Jet will not drop a column that an
        // index still covers.
        ctx.ddl.ExcluiIndiceSeExistir(QStringLiteral("Eventos"), column);
        sql.Must(QStringLiteral("ALTER TABLE Eventos DROP COLUMN ") + column);
    }
    // Versao220 fills Congrega and Ativo for everyone but organisations, so the two steps agree:
    // once cleared here, these fields are not filled again by that step.
    sql.Run(QStringLiteral("UPDATE Participantes SET Congrega = NULL, Ativo = NULL, CodIgreja = NULL "
                           "WHERE TipoPessoa = 'J'"));
}

// Adds religion and prayer fields, turns the movement code into a plain number and brings bonds
// and permissions into line. The permission part depends on its order: new permissions first, then
// the root team, then the exception for 161.
void StepsAfterLogin2x::Versao250(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    addColumns(sql, QStringLiteral("Participantes"),
               {{QStringLiteral("ReligiaoAnterior"), QStringLiteral("Text(40)")},
                {QStringLiteral("ReligiaoAtual"), QStringLiteral("Text(40)")},
                {QStringLiteral("NecOracao"), QStringLiteral("Memo")}});
    sql.RebuildIndex(QStringLiteral("TiposItemLiturgia"), QStringLiteral("Nome"), QStringLiteral("Nome"));
    // From here on Jet no longer numbers the movements. Versao270 sets up the counter for the
    // table, so the two steps belong together.
    sql.MakePlainInteger(QStringLiteral("Movimento"), QStringLiteral("Codigo"));
    // Only the bonds of physical persons are cleared from organisations: the
    // organisation bonds given later (supplier, church ...) survive a second run.
    sql.Run(QStringLiteral("UPDATE Participantes SET CodVinculo = NULL WHERE TipoPessoa = 'J' "
                           "AND CodVinculo NOT IN ('R', 'I', 'G', 'A', 'X', 'W', 'H', 'P', 'Z', 'Y', 'K', 'S')"));
    // The seeds go in before the updates below, which pick permissions by the 'E' in Permissoes
    // and can thus take in those just added.
    StepPermissions::Add(sql, SeedPermissoesAfterLogin::Step250());
    // The order of the two updates matters. Versao203 inserts permission 161 with 'E', so with
    // root 3 a grant of 161 holding 0 becomes 3 in the first update and -9998 in the second.
    // Swapped, it would stay at 3. A grant of 161 that names some other team is left alone by
    // both.
    if (const std::optional<int> root = sql.RootTeam()) {
        const QVariantMap params{{QStringLiteral("raiz"), *root}};
        sql.Run(QStringLiteral("UPDATE GruposXPermissoes SET APartirDe = :raiz "
                               "WHERE (APartirDe IS NULL OR APartirDe = 0) "
                               "AND CodPermissao IN (SELECT Codigo FROM Permissoes WHERE APartirDe = 'E')"),
                params);
        sql.Run(QStringLiteral("UPDATE GruposXPermissoes SET APartirDe = -9998 "
                               "WHERE CodPermissao = 161 AND APartirDe = :raiz"),
                params);
    }
    writeShared(sql, {{SharedKeys::Contribuinte}});
}

// Creates the table of last codes, adds the donor flag and two text columns, and gives the
// movements a counter. NecOracao is also in the list of Versao250; addColumns passes over it when
// that step has added it.
void StepsAfterLogin2x::Versao270(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    // The table name is the primary key, so a table can have no more than one row with its last
    // code.
    sql.CreateTable(QStringLiteral("ValoresChave"),
                    QStringLiteral("Tabela Text(30) CONSTRAINT PrimaryKey PRIMARY KEY, UltimoCodigo Integer"));
    sql.AddIndexedColumn(QStringLiteral("Participantes"), QStringLiteral("Doador"), QStringLiteral("Text(1)"),
                         QStringLiteral("Doador"));
    addColumns(sql, QStringLiteral("Participantes"),
               {{QStringLiteral("NecOracao"), QStringLiteral("Memo")},
                {QStringLiteral("Sugestoes"), QStringLiteral("Memo")}});
    // The start is the highest code in use. Starting lower would hand out codes that existing
    // movements already hold.
    sql.AddCounter(QStringLiteral("Movimento"), sql.MaxCode(QStringLiteral("Movimento")));
    // Runs after the column has been added. Unlike Congrega and Ativo in Versao220, the flag is
    // set for organisations too, so no row is left without a value.
    sql.Run(QStringLiteral("UPDATE Participantes SET Doador = 'N' WHERE Doador IS NULL"));
}

// Brings the two relationship tables to their current shape and then seeds the kinds of
// relationship. The tables must come first: a TiposRelacionamento that has just been recreated is
// empty, and the loop below fills it.
void StepsAfterLogin2x::Versao280(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    recreateUnlessCurrent(sql, QStringLiteral("TiposRelacionamento"),
                          {QStringLiteral("Codigo"), QStringLiteral("OrigemM"), QStringLiteral("OrigemF"),
                           QStringLiteral("DestinoM"), QStringLiteral("DestinoF"), QStringLiteral("Tipo"),
                           QStringLiteral("NumSeq")},
                          QStringLiteral("Codigo Integer CONSTRAINT PrimaryKey PRIMARY KEY, OrigemM Text(30), "
                                         "OrigemF Text(30), DestinoM Text(30), DestinoF Text(30), Tipo Text(1), "
                                         "NumSeq Integer"),
                          {QStringLiteral("NumSeq (NumSeq)")});
    // The key spans all three columns, so two people can be linked more than once as long as the
    // kind differs: (7, 9, 1) and (7, 9, 8) can stand together, while a second (7, 9, 1) is
    // refused.
    recreateUnlessCurrent(sql, QStringLiteral("Relacionamentos"),
                          {QStringLiteral("CodOrigem"), QStringLiteral("CodDestino"),
                           QStringLiteral("CodTipoRelacionamento")},
                          QStringLiteral("CodOrigem Integer, CodDestino Integer, CodTipoRelacionamento Integer, "
                                         "CONSTRAINT PrimaryKey PRIMARY KEY (CodOrigem, CodDestino, "
                                         "CodTipoRelacionamento)"),
                          {QStringLiteral("CodOrigem (CodOrigem)"), QStringLiteral("CodDestino (CodDestino)"),
                           QStringLiteral("CodTipoRelacionamento (CodTipoRelacionamento)")});

    if (!exists(sql, QStringLiteral("SELECT Count(*) FROM FormasTratamento WHERE Abrev = 'Dc.'"), {}))
        sql.Run(QStringLiteral("INSERT INTO FormasTratamento (Abrev, Nome) VALUES ('Dc.', :nome)"),
                {{QStringLiteral("nome"), QStringLiteral("Diácono(iza)")}});
    for (const Seeds::TipoRelacionamento &t : Seeds::TiposRelacionamento()) {
        // The code alone decides. A kind whose texts were changed since keeps them, because the
        // row is neither updated nor inserted again.
        if (exists(sql, QStringLiteral("SELECT Count(*) FROM TiposRelacionamento WHERE Codigo = :c"),
                   {{QStringLiteral("c"), t.codigo}}))
            continue;
        sql.Run(QStringLiteral("INSERT INTO TiposRelacionamento (Codigo, OrigemM, OrigemF, DestinoM, DestinoF, "
                               "Tipo, NumSeq) VALUES (:c, :om, :of, :dm, :df, :tipo, :seq)"),
                {{QStringLiteral("c"), t.codigo}, {QStringLiteral("om"), t.origemM},
                 {QStringLiteral("of"), t.origemF}, {QStringLiteral("dm"), t.destinoM},
                 {QStringLiteral("df"), t.destinoF}, {QStringLiteral("tipo"), t.tipo},
                 {QStringLiteral("seq"), t.numSeq}});
    }
    writeShared(sql, {{SharedKeys::Familiar}, {SharedKeys::Admissao}, {SharedKeys::Demissao}});
}

// Creates the age bands with their name as key and adds the seeds that are missing. Versao30 later
// moves the key to a numeric Codigo, after which the name is no longer held unique by the key.
void StepsAfterLogin2x::Versao290(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    sql.CreateTable(QStringLiteral("FaixasEtarias"),
                    QStringLiteral("Nome Text(50) CONSTRAINT PrimaryKey PRIMARY KEY, IdadeInic Integer, "
                                   "IdadeFim Integer"));
    for (const Seeds::FaixaEtaria &f : Seeds::FaixasEtarias()) {
        const QVariantMap row{{QStringLiteral("nome"), f.nome}, {QStringLiteral("ini"), f.inicio},
                              {QStringLiteral("fim"), f.fim}};
        // The count uses just :nome from the row. A band with the same name but other ages counts
        // as present and keeps its ages.
        if (exists(sql, QStringLiteral("SELECT Count(*) FROM FaixasEtarias WHERE Nome = :nome"), row))
            continue;
        sql.Run(QStringLiteral("INSERT INTO FaixasEtarias (Nome, IdadeInic, IdadeFim) VALUES (:nome, :ini, :fim)"),
                row);
    }
}

// Prepares people for codes that come from a counter, then seeds functions, event types and
// function kinds. The relationships on Participantes.Codigo are removed, the column becomes a
// plain number, and the counter starts from the highest code; the first two must stay in that
// order.
void StepsAfterLogin2x::Versao2100(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    sql.AddColumn(QStringLiteral("Eventos"), QStringLiteral("IncluiNaAgenda"), QStringLiteral("Text(1)"));
    sql.AddColumn(QStringLiteral("Movimentacoes"), QStringLiteral("Externo"), QStringLiteral("Text(1)"));
    sql.AddColumn(QStringLiteral("RecursosTecnicos"), QStringLiteral("CodLocal"), QStringLiteral("Integer"));
    sql.AddIndexedColumn(QStringLiteral("Movimentacoes"), QStringLiteral("NumAta"), QStringLiteral("Integer"),
                         QStringLiteral("NumAta"));

    const QString pessoas = QStringLiteral("Participantes"), codigo = QStringLiteral("Codigo");
    // These tables, and Publicacoes with its two columns below, refer to Participantes.Codigo. Jet
    // does not allow the type of a column to change while it takes part in a relationship.
    for (const QString &table : {QStringLiteral("EquipesXParticipantes"), QStringLiteral("ParticipantesXFuncoesNaMusica"),
                                 QStringLiteral("ParticipanteXFuncoes"), QStringLiteral("PresencaEventos")})
        ctx.ddl.ExcluiRelacionamentoComBaseNosCampos(table, QStringLiteral("CodParticipante"), pessoas, codigo);
    for (const QString &column : {QStringLiteral("CodAutor"), QStringLiteral("CodEditora")})
        ctx.ddl.ExcluiRelacionamentoComBaseNosCampos(QStringLiteral("Publicacoes"), column, pessoas, codigo);
    // People take their codes from the counter row from now on.
    sql.MakePlainInteger(pessoas, codigo);
    sql.WidenText(QStringLiteral("PlanoDeContas"), QStringLiteral("CodUsu"), 30);

    // Both flags were added empty above. Existing events get 'S' and existing movements between
    // churches or teams are not looked at one by one: each Movimentacoes row without a value gets
    // 'N'.
    sql.Run(QStringLiteral("UPDATE Eventos SET IncluiNaAgenda = 'S' WHERE IncluiNaAgenda IS NULL"));
    sql.Run(QStringLiteral("UPDATE Movimentacoes SET Externo = 'N' WHERE Externo IS NULL"));
    sql.AddCounter(pessoas, sql.MaxCode(pessoas));

    // The TipoFuncao of functions already in the table is corrected before the seeds are inserted.
    // Both the capitalised and the lower-case spelling of the name are covered.
    sql.Run(QStringLiteral("UPDATE Funcoes SET TipoFuncao = 20 WHERE Nome = :a OR Nome = :b"),
            {{QStringLiteral("a"), QStringLiteral("Missionário(a)")}, {QStringLiteral("b"), QStringLiteral("missionário(a)")}});
    sql.Run(QStringLiteral("UPDATE Funcoes SET TipoFuncao = 16 WHERE Nome = :a OR Nome = :b"),
            {{QStringLiteral("a"), QStringLiteral("Tesoureiro(a)")}, {QStringLiteral("b"), QStringLiteral("tesoureiro(a)")}});
    SeedFuncoes::Insert(sql, SeedFuncoes::Step2100());

    for (const Seeds::TipoEvento &t : Seeds::TiposEvento2100()) {
        // The date 1899-12-30 is day zero of Jet's dates, so the column holds a bare time: hora 19
        // becomes 1899-12-30 19:00. A type with no weekday gets Null, not an empty text.
        const QVariantMap row{
            {QStringLiteral("nome"), t.nome},
            {QStringLiteral("semanal"), t.semanal},
            {QStringLiteral("dia"), t.diaDaSemana.isEmpty() ? QVariant() : QVariant(t.diaDaSemana)},
            {QStringLiteral("hora"), QDateTime(QDate(1899, 12, 30), QTime(t.hora, 0))},
            {QStringLiteral("duracao"), t.duracao}};
        // Event types are matched by name, so one that exists keeps its own weekday, time and
        // duration.
        if (exists(sql, QStringLiteral("SELECT Count(*) FROM TiposEvento WHERE Nome = :nome"), row))
            continue;
        sql.Run(QStringLiteral("INSERT INTO TiposEvento (Nome, Semanal, DiaDaSemana, HorarioPadrao, DuracaoPadrao) "
                               "VALUES (:nome, :semanal, :dia, :hora, :duracao)"),
                row);
    }
    // Each entry holds the code of the kind, a name and the code of the group. The name serves
    // both rows: the first entry gives group 7 "Formação" and kind 26 "Formação" within group 7.
    const QList<std::tuple<int, QString, int>> kinds{{26, QStringLiteral("Formação"), 7},
                                                      {27, QStringLiteral("Deseja Atuar em"), 8}};
    for (const auto &[code, name, group] : kinds) {
        const QVariantMap row{{QStringLiteral("c"), code}, {QStringLiteral("nome"), name}, {QStringLiteral("g"), group}};
        // The group goes in before the kind that refers to it. They are tested apart, so a run
        // that finds one of them still adds the other.
        if (!exists(sql, QStringLiteral("SELECT Count(*) FROM GruposFuncionais WHERE Codigo = :g"), row))
            sql.Run(QStringLiteral("INSERT INTO GruposFuncionais (Codigo, Nome) VALUES (:g, :nome)"), row);
        if (!exists(sql, QStringLiteral("SELECT Count(*) FROM TiposFuncao WHERE Codigo = :c"), row))
            sql.Run(QStringLiteral("INSERT INTO TiposFuncao (Codigo, Nome, ExecucaoMusical, Grupo) "
                                   "VALUES (:c, :nome, 'N', :g)"),
                    row);
    }
    writeShared(sql, {{SharedKeys::NovoConvertido, QStringLiteral("Novo(a) Convertido(a)")},
                      {SharedKeys::Vinculo1},
                      {SharedKeys::Vinculo2},
                      {SharedKeys::Vinculo3},
                      {SharedKeys::Vinculo4}});
}

// Adds the tables for organisations and cell history, gives teams their address columns and
// reworks the movements and the bonds of suppliers. DataEntrada is filled here, and Versao2116 and
// Versao21110 both read it.
void StepsAfterLogin2x::Versao2110(UpgradeContext &ctx)
{
    StepSql sql(ctx);
    sql.CreateTable(QStringLiteral("EntidadesXFuncoes"),
                    QStringLiteral("Codigo AutoIncrement CONSTRAINT PrimaryKey PRIMARY KEY, CodPessoaJur Integer, "
                                   "CodParticipante Integer, CodFuncao Integer"));
    // The key is cell plus date, so one cell can have many entries over time but not two with the
    // same date and time.
    sql.CreateTable(QStringLiteral("HistoricoMultiplicacaoCelula"),
                    QStringLiteral("CodCelula Integer, DataMultiplicacao DateTime, CodLiderNaMultiplicacao Integer, "
                                   "NumMembrosNaMultiplicacao Integer, NumMembrosNaNovaCelula Integer, "
                                   "CodCelulaFilha Integer, CONSTRAINT PrimaryKey PRIMARY KEY (CodCelula, "
                                   "DataMultiplicacao)"),
                    {QStringLiteral("CodLiderNaMultiplicacao (CodLiderNaMultiplicacao)"),
                     QStringLiteral("CodCelula (CodCelula)"), QStringLiteral("CodCelulaFilha (CodCelulaFilha)"),
                     QStringLiteral("DataMultiplicacao (DataMultiplicacao)")});
    sql.DropColumn(QStringLiteral("PlanoDeContas"), QStringLiteral("Planejado"));
    sql.DropColumn(QStringLiteral("PlanoDeContas"), QStringLiteral("Realizado"));
    // Step 307 widens the history to 200 later: a second run never narrows it.
    sql.WidenText(QStringLiteral("Movimento"), QStringLiteral("Historico"), 100);
    sql.WidenText(QStringLiteral("Participantes"), QStringLiteral("CPF"), 19);
    sql.AddIndexedColumn(QStringLiteral("Movimento"), QStringLiteral("DataEntrada"), QStringLiteral("DateTime"),
                         QStringLiteral("DataEntrada"));
    // The columns arrive empty. Ativa stays so until step 30 sets 'S' on the teams where it is
    // still null.
    addColumns(sql, QStringLiteral("Equipes"),
               {{QStringLiteral("EnderecoCelula"), QStringLiteral("Text(50)")},
                {QStringLiteral("NumeroCelula"), QStringLiteral("Text(25)")},
                {QStringLiteral("ComplementoCelula"), QStringLiteral("Text(40)")},
                {QStringLiteral("BairroCelula"), QStringLiteral("Text(35)")},
                {QStringLiteral("CidadeCelula"), QStringLiteral("Text(35)")},
                {QStringLiteral("UFCelula"), QStringLiteral("Text(2)")},
                {QStringLiteral("PaisCelula"), QStringLiteral("Text(40)")},
                {QStringLiteral("CEPCelula"), QStringLiteral("Text(9)")},
                {QStringLiteral("CodParticRes"), QStringLiteral("Integer")},
                {QStringLiteral("TipoLocal"), QStringLiteral("Text(50)")},
                {QStringLiteral("Ativa"), QStringLiteral("Text(1)")}});

    // Contributions keep no origin kind: the movements booked under the
    // offerings account (or one below it). Without such an account there is
    // no prefix, and nothing is a contribution.
    const QString ofertas = sql.ReadShared(SharedKeys::PlanoDeContasOfertas);
    const QString prefix = sql.Scalar(QStringLiteral("SELECT CodUsu FROM PlanoDeContas WHERE Nome = :nome"),
                                      {{QStringLiteral("nome"), ofertas}})
                               .toString();
    // An account that is not found, or one without CodUsu, gives an empty text, and every text
    // starts with an empty one. Without this test TipoOrigem would be cleared on the movements of
    // every account.
    if (!prefix.isEmpty()) {
        const JetRecordset accounts = ctx.db.Query(QStringLiteral("SELECT Codigo, CodUsu FROM PlanoDeContas"));
        for (const QVector<QVariant> &account : accounts.rows()) {
            if (account.at(1).toString().startsWith(prefix, Qt::CaseInsensitive))
                sql.Run(QStringLiteral("UPDATE Movimento SET TipoOrigem = NULL WHERE CodPlanoDeConta = :conta"),
                        {{QStringLiteral("conta"), account.at(0)}});
        }
    }
    // Old movements have no entry date, so the movement date stands in for it. The column must
    // have been added above, and dates already entered are kept.
    sql.Run(QStringLiteral("UPDATE Movimento SET DataEntrada = DataMovimento WHERE DataEntrada IS NULL"));
    // Gives 'R' to organisations without a bond that belong to a team with "Fornecedor" in its
    // name. 'R' is among the codes that Versao250 spares, so a second run of that step does not
    // take it away.
    sql.Run(QStringLiteral("UPDATE Participantes SET CodVinculo = 'R' WHERE TipoPessoa = 'J' AND CodVinculo IS NULL "
                           "AND Codigo IN (SELECT x.CodParticipante FROM EquipesXParticipantes x "
                           "INNER JOIN Equipes e ON e.Codigo = x.CodEquipe WHERE e.Nome LIKE '%Fornecedor%')"));
    writeShared(sql, {{SharedKeys::Fornecedor},
                      {SharedKeys::Associacao},
                      {SharedKeys::Igreja},
                      {SharedKeys::VinculosCongregacao},
                      {SharedKeys::Convencao},
                      {SharedKeys::Seminario}});
}

// Adds the month of reference to the movements and creates two link tables. It counts on
// Versao2110 having filled DataEntrada, from which the month is worked out.
void StepsAfterLogin2x::Versao2116(UpgradeContext &ctx)
{
    StepSql sql(ctx, StepSql::Mode::Strict);
    // The fill depends on the result of AddColumn, so that a run which finds the column does not
    // overwrite months entered since. A movement of type 'E' entered on 15 March 2009 gets
    // "2009/03" and one of November "2009/11". The leading zero keeps the length at the seven
    // characters of the column and makes text order the same as date order.
    if (sql.AddColumn(QStringLiteral("Movimento"), QStringLiteral("Competencia"), QStringLiteral("Text(7)")))
        sql.Must(QStringLiteral("UPDATE Movimento SET Competencia = Year(DataEntrada) & '/' & "
                                "IIf(Month(DataEntrada) < 10, '0', '') & Month(DataEntrada) "
                                "WHERE TipoMovimento = 'E' AND DataEntrada IS NOT NULL"));
    // The key is the pair, so the same two movements can be linked once in each direction.
    // ChequesDepositados follows the same pattern with its own two columns.
    sql.CreateTable(QStringLiteral("Estorno"),
                    QStringLiteral("CodOrigem Integer, CodDestino Integer, "
                                   "CONSTRAINT PrimaryKey PRIMARY KEY (CodOrigem, CodDestino)"),
                    {QStringLiteral("CodOrigem (CodOrigem)"), QStringLiteral("CodDestino (CodDestino)")});
    sql.CreateTable(QStringLiteral("ChequesDepositados"),
                    QStringLiteral("CodMovimentoTransf Integer, CodMovimentoContrib Integer, "
                                   "CONSTRAINT PrimaryKey PRIMARY KEY (CodMovimentoTransf, CodMovimentoContrib)"),
                    {QStringLiteral("CodMovimentoTransf (CodMovimentoTransf)"),
                     QStringLiteral("CodMovimentoContrib (CodMovimentoContrib)")});
}

// Copies the entry date over the movement date for payment form 4. CodFormaPagto comes from
// Versao220 and DataEntrada from Versao2110, so both steps must have run. The last condition
// leaves out rows whose dates agree already, and names the null case because <> is never true for
// Null.
void StepsAfterLogin2x::Versao21110(UpgradeContext &ctx)
{
    StepSql sql(ctx, StepSql::Mode::Strict);
    sql.Must(QStringLiteral("UPDATE Movimento SET DataMovimento = DataEntrada WHERE CodFormaPagto = 4 "
                            "AND DataEntrada IS NOT NULL AND (DataMovimento IS NULL OR DataMovimento <> DataEntrada)"));
}

// Versao30 asks for the same drop again at the start of its schema part, so a change to DropColumn
// has to keep working for a column that is already gone.
void StepsAfterLogin2x::Versao21115(UpgradeContext &ctx)
{
    StepSql sql(ctx, StepSql::Mode::Strict);
    sql.DropColumn(QStringLiteral("Participantes"), QStringLiteral("PastorBatismo"));
}

// The body has to exist although it does nothing, since the step list takes its address. The
// parameter has no name because it is not used.
void StepsAfterLogin2x::Versao21118(UpgradeContext &)
{
    // The step only marks its version as reached.
}
