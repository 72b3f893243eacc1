/*
 * Holds lists of function names grouped by a kind number and writes the absent ones to the Funcoes
 * table. Each list is a constant built inside its own accessor, and Insert() takes any of them, so
 * the data stays apart from the database work. Insert() asks the step's context whether a name is
 * already there and runs one INSERT for each name that is not. No other state is kept here, so
 * what a second run does depends on what the table holds by then.
 */
#include "core/schema/SeedFuncoes.h"

#include "core/db/DdlRoutines.h"
#include "core/schema/StepSql.h"
#include "core/schema/UpgradeStep.h"

// The reference points to a function-local static, which is built on the first call and lives
// until the program ends. A caller may therefore keep it or pass it straight to Insert() without
// copying, and a step that never runs doesn't build its list.
const QVector<SeedFuncoes::Kind> &SeedFuncoes::Step2100()
{
    // The number that opens each entry goes unchanged into TipoFuncao for every name in its
    // braces, so moving a name to the other group changes the kind it is stored with.
    static const QVector<Kind> kinds{
        {27, {QStringLiteral("Aconselhamento"), QStringLiteral("Grupo de Louvor"), QStringLiteral("Coro"),
              QStringLiteral("Educação Religiosa"), QStringLiteral("Educação infantil"),
              QStringLiteral("Planejamento"), QStringLiteral("Apresentações Teatrais"),
              QStringLiteral("Operação de Retroprojetor"), QStringLiteral("Operação de Datashow"),
              QStringLiteral("Operação de Som"), QStringLiteral("Atividades de Evangelismo"),
              QStringLiteral("Ação Social"), QStringLiteral("Intercessão"),
              QStringLiteral("Recebimento de Visitantes"), QStringLiteral("Integração"),
              QStringLiteral("Cantina"), QStringLiteral("Organização de Eventos"), QStringLiteral("Costura")}},
        {26, {QStringLiteral("Superior em Medicina"), QStringLiteral("Superior em Jornalismo"),
              QStringLiteral("Superior em Marketing"), QStringLiteral("Superior em Engenharia Eletrônica"),
              QStringLiteral("Superior em Engenharia Mecânica"), QStringLiteral("Superior em Engenharia de Produção"),
              QStringLiteral("Superior em Engenharia Elétrica"), QStringLiteral("Superior em Engenharia Civil"),
              QStringLiteral("Superior em Engenharia Nuclear"), QStringLiteral("Superior em Engenharia de Sistemas"),
              QStringLiteral("Superior em Odontologia"), QStringLiteral("Superior em Farmácia"),
              QStringLiteral("Superior em Direito"), QStringLiteral("Superior em Psicologia"),
              QStringLiteral("Superior em Fonoaudiologia"), QStringLiteral("Superior em Belas Artes"),
              QStringLiteral("Superior em Música"), QStringLiteral("Bacharel em Música Sacra (Regência)"),
              QStringLiteral("Bacharel em Música Sacra (Piano)"), QStringLiteral("Bacharel em Música Sacra (Canto Coral)"),
              QStringLiteral("Superior em Química"), QStringLiteral("Superior em Física"),
              QStringLiteral("Superior em Administração"), QStringLiteral("Superior em Economia"),
              QStringLiteral("Superior em Pedagogia"), QStringLiteral("Superior em Psiquiatria"),
              QStringLiteral("Bacharel em Teologia (Missiologia)"), QStringLiteral("Bacharel em Teologia (Educação Religiosa)"),
              QStringLiteral("Bacharel em Teologia (Pastorado)"), QStringLiteral("Bacharel em Música Sacra (Educação Musical)"),
              QStringLiteral("Técnico em Eletrônica"), QStringLiteral("Técnico em Eletrotécnica"),
              QStringLiteral("Técnico em Contabilidade"), QStringLiteral("Técnico em Química"),
              QStringLiteral("Técnico em Música Sacra"), QStringLiteral("Técnico em Piano"),
              QStringLiteral("Técnico em Violão"), QStringLiteral("Pós-Graduação em Análise de Sistemas"),
              QStringLiteral("Pós-Graduação em Marketing"), QStringLiteral("Pós-Graduação em Redes de Computadores"),
              QStringLiteral("Técnico em Programação de Computadores"), QStringLiteral("Especialização em Pediatria"),
              QStringLiteral("Especialização em Otorrinolaringologia"), QStringLiteral("Superior em Assistência Social"),
              QStringLiteral("Especialização em Cardiologia"), QStringLiteral("Especialização em Pneumologia"),
              QStringLiteral("Especialização em Geriatria"), QStringLiteral("Especialização em Proctologia"),
              QStringLiteral("Especialização em Ginecologia"), QStringLiteral("Especialização em Urologia"),
              QStringLiteral("Especialização em Hematologia"), QStringLiteral("Especialização em Homeopatia"),
              QStringLiteral("Especialização em Acupuntura"), QStringLiteral("Especialização em Medicina Natural"),
              QStringLiteral("Técnico em Shiatsu"), QStringLiteral("Técnico em Acupuntura"),
              QStringLiteral("Superior em Biologia"), QStringLiteral("Superior em Veterinária"),
              QStringLiteral("Superior em Ciências Contábeis"), QStringLiteral("Superior em Desenho Industrial"),
              QStringLiteral("Especialização em Direito Cível"), QStringLiteral("Especialização em Direito Criminal"),
              QStringLiteral("Especialização em Direito de Família"), QStringLiteral("Especialização em Direito Trabalhista"),
              QStringLiteral("Especialização em Direito Tributário")}},
    };
    return kinds;
}

// Insert() walks the groups in the order written, here 28, 29 and then 25, not in numeric order.
// That order matters if a name is ever listed under two kinds, because the check before the INSERT
// looks at the name alone.
const QVector<SeedFuncoes::Kind> &SeedFuncoes::Step30()
{
    // Names are stored exactly as spelled, including endings such as "(Pass.)" and "(Pass)".
    // Changing a text here renames nothing in a database that already has the old one: the new
    // spelling counts as a different name, and a later run would add it as a second row.
    static const QVector<Kind> kinds{
        {28, {QStringLiteral("Iatismo"), QStringLiteral("Atletismo"), QStringLiteral("Ginástica Olímpica"),
              QStringLiteral("Judô"), QStringLiteral("Karatê"), QStringLiteral("Tae-Kwon-Dô"),
              QStringLiteral("Kung Fu"), QStringLiteral("Jiu Jitsu"), QStringLiteral("Luta Livre"),
              QStringLiteral("Handebol"), QStringLiteral("Tênis"), QStringLiteral("Tênis de Mesa"),
              QStringLiteral("Golfe"), QStringLiteral("Squash"), QStringLiteral("Boxe"), QStringLiteral("Capoeira"),
              QStringLiteral("Badminton"), QStringLiteral("Polo Aquático"), QStringLiteral("Nado Sincronizado"),
              QStringLiteral("Ginástica Rítmica Desportiva"), QStringLiteral("Hipismo"), QStringLiteral("Beisebol"),
              QStringLiteral("Canoagem"), QStringLiteral("Ciclismo"), QStringLiteral("Esgrima"),
              QStringLiteral("Esqui Aquático"), QStringLiteral("Futsal"), QStringLiteral("Hóquei"),
              QStringLiteral("Levantamento de Peso"), QStringLiteral("Patinação"), QStringLiteral("Remo"),
              QStringLiteral("Saltos Ornamentais"), QStringLiteral("Softbol"), QStringLiteral("Tiro")}},
        {29, {QStringLiteral("Teatro (Pass.)"), QStringLiteral("Assistir TV"), QStringLiteral("Assistir DVDs"),
              QStringLiteral("Ouvir Música"), QStringLiteral("Internet"), QStringLiteral("MSN"),
              QStringLiteral("Jogar Video Game (Pass)")}},
        {25, {QStringLiteral("Surf"), QStringLiteral("Xadrez"), QStringLiteral("Boliche"), QStringLiteral("Paintball"),
              QStringLiteral("Jardinagem"), QStringLiteral("Artesanato"), QStringLiteral("Ferreomodelismo"),
              QStringLiteral("Aeromodelismo"), QStringLiteral("Velejar"), QStringLiteral("Pintar")}},
    };
    return kinds;
}

// The single group still sits in a vector, so that Insert() can take this list like the longer
// ones.
const QVector<SeedFuncoes::Kind> &SeedFuncoes::Step3013()
{
    static const QVector<Kind> kinds{
        {7, {QStringLiteral("Ministro(a)"), QStringLiteral("Líder de Equipe de Visitação"),
             QStringLiteral("Líder de Equipe de Oração"), QStringLiteral("Líder de Equipe de Louvor"),
             QStringLiteral("Líder de Equipe de Multimídia"), QStringLiteral("Líder de Equipe de Som"),
             QStringLiteral("Líder")}},
    };
    return kinds;
}

// Goes through the kinds and, inside each, through the names, with one lookup and at most one
// INSERT per name. An empty vector, or a kind without names, leaves the table untouched. Existing
// rows are neither updated nor deleted, so a row keeps its TipoFuncao even where the list gives
// another number.
void SeedFuncoes::Insert(StepSql &sql, const QVector<Kind> &kinds)
{
    for (const Kind &kind : kinds) {
        for (const QString &name : kind.names) {
            // Only the name is passed to the lookup. If "Surf" is already in the table under kind
            // 28, the entry that lists it under 25 is skipped and the row stays at 28. Without
            // this test a repeated run would try to insert the whole list again.
            if (sql.context().ddl.JaExisteFuncao(name))
                continue;
            // Name and kind travel as bound values, so accents, parentheses or quotes in a name
            // need no escaping in the SQL text. For "Surf" in Step30(), :nome is "Surf" and :tipo
            // is 25.
            sql.Run(QStringLiteral("INSERT INTO Funcoes (Nome, TipoFuncao) VALUES (:nome, :tipo)"),
                    {{QStringLiteral("nome"), name}, {QStringLiteral("tipo"), kind.tipoFuncao}});
        }
    }
}
