/*
 * Holds the table of report kinds: for each number, its title, menu path, permission and the
 * controls its window shows. The table is built once, on first use, by two small helpers: one sets
 * the current submenu path and the other appends a row under it, so the order of the statements
 * matters. Lookups by kind and the menus read from that table. The remaining functions choose
 * captions by kind, put the settings' words for cells into titles, and give the order and names of
 * the submenus and the order of the controls.
 */
#include "reports/TiposDeRelatorio.h"

#include "core/mainsettings/TMainSettings.h"

#include <QHash>

namespace {

// The permissions of the report items.
const QString P = QStringLiteral("Pessoas - Consultar relatórios");
// The permission follows the row, not its submenu: the rows of "Músicas (Execução)" and kinds 21
// and 22 under "Recursos Materiais" also ask for this one.
const QString E = QStringLiteral("Eventos - Consultar");
// Besides the training rows, this guards kind 40, the cells' counterpart of the attendance
// statistics of kind 42.
const QString T = QStringLiteral("Treinamentos - Consultar relatórios");
const QString R = QStringLiteral("Recursos Materiais - Consultar relatórios");
const QString M = QStringLiteral("Música - Consultar relatórios");
// Narrower than the permission of the other rows under "Pessoas"; kinds 51, 52 and 53 ask for it.
const QString C = QStringLiteral("Pessoas - Consultar contribuições");
const QString S = QStringLiteral("Pessoas - Consultar relatórios de configuração de som");
// The people list and the e-mail recipients read people as the people tree does.
const QString PC = QStringLiteral("Pessoas - Consultar");

// Marks that stand inside titles until Titulo puts the settings' words in their place. The
// guillemets keep them apart from the ordinary words of a title.
const QString kPlural = QStringLiteral("«plural»");
const QString kSingular = QStringLiteral("«singular»");
const QString kArtigo = QStringLiteral("«artigo»");

// The controls that many kinds share.
const QString kPessoas = QStringLiteral("grpbxTipoParticipante");
// Lists are names parted by blanks, cut up when a row is added. The chk names are check boxes and
// have no entry in OrdemDosControles, which lists just the groups and frames.
const QString kEquipeInicial = QStringLiteral("fraParamEquipeInicial chkIncluiEquipesFilhas chkPessoasSemFuncao chkPessoasComFuncao");
const QString kTarefas = QStringLiteral("grpbxOrdenaTarefa fraParamTipoEvento fraParamEvento grpbxPeriodo");
const QString kTipoEEvento = QStringLiteral("fraParamTipoEvento fraParamEvento");
const QString kFuncoesNoEvento = QStringLiteral("fraParametroTiposFuncao fraParamFuncao fraParamTipoEvento fraParamEvento grpbxPeriodo");
const QString kInventario = QStringLiteral("fraParamGrupoRecurso fraParamTipoRecurso grpbxEstadoRecTec");
const QString kListaDePresenca = QStringLiteral("grpbxMesAno fraParamEquipe grpbxPeriodo");
const QString kRelacaoDeTurmas = QStringLiteral("grpbxEquipesAtivas fraParamEquipe grpbxPeriodo fraParamEquipeInicial");
// Built from kPessoas and kEquipeInicial, so it must stay below them: constants in one file are
// built in the order they are written. The blanks at the joins matter too; without the first,
// "grpbxTipoParticipante" and "fraParamParticipante" would run together into one unknown name.
// Joined properly, this gives seven controls.
const QString kContribuicoes = kPessoas + QStringLiteral(" fraParamParticipante grpbxPeriodo ") + kEquipeInicial;
const QString kEnderecos = kPessoas + QStringLiteral(" grbxOrdenaListagemEnd fraParamEquipe grpbxPeriodo");
const QString kSom = QStringLiteral("fraParamParticipante fraParamEquipe fraParamFuncao");
const QString kAniversariantes = kPessoas + QStringLiteral(" grbxOrdenaAniv fraParamEquipe grpbxPeriodo");

// ColocaMenus walks the rows in this order and adds the report items at the end of their submenu,
// so moving a row moves its item on the menu.
QVector<TipoDeRelatorio> montaTabela()
{
    QVector<TipoDeRelatorio> t;
    QStringList submenu; // the submenus of the rows that follow
    // Like the path, it holds for each row added after it is set, until it is changed.
    bool malaDireta = false;
    // A bar parts the levels: "Cultos e Eventos|Lista de Tarefas" gives two titles. The empty path
    // is handled apart because splitting an empty text gives one empty title, which would make a
    // submenu without a caption.
    const auto em = [&](const QString &caminho) {
        submenu = caminho.isEmpty() ? QStringList() : caminho.split(QLatin1Char('|'));
    };
    // item empty: the kind is launched from elsewhere.
    const auto k = [&](quint8 tipo, const QString &titulo, const QString &item, const char *nomeItem,
                       const QString &permissao, const QString &controles) {
        TipoDeRelatorio r;
        r.tipo = tipo;
        r.titulo = titulo;
        // The item's caption goes last, after its submenus: kind 24 gets "Cultos e Eventos",
        // "Lista de Tarefas", "Por Grupo...". Without an item the path stays empty even if a
        // submenu is current, and ColocaMenus passes the row over.
        if (!item.isEmpty())
            r.menu = submenu + QStringList{item};
        r.malaDireta = malaDireta;
        // Becomes the menu action's object name.
        r.nomeItem = QString::fromLatin1(nomeItem);
        r.permissao = permissao;
        // Skipping empty parts means a doubled blank, or no text at all, adds no nameless control.
        r.controles = controles.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        t.append(r);
    };

    em(QStringLiteral("Cultos e Eventos"));
    k(6, "Agenda Mensal", "Agenda Mensal...", "mniAgendaMensal", E, "grpbxMostrarNaAgenda fraParamEquipe grpbxPeriodo");
    k(5, "Eventos X Equipes", "Eventos X Equipes...", "EquipesXEvento1", E, "grpbxTipoEquipe " + kTipoEEvento + " grpbxPeriodo");
    k(4, "Escalas das Equipes", "Escalas das Equipes...", "EscalasdasEquipes1", E, "grpbxTipoEquipe fraParamEquipe grpbxPeriodo");
    // The deeper submenu is made when its first row is placed, so it stands after "Escalas das
    // Equipes..." and before the rows that follow.
    em(QStringLiteral("Cultos e Eventos|Lista de Tarefas"));
    k(24, "Lista de Tarefas por Grupo", "Por Grupo...", "PorGrupo1", E, kTarefas);
    // Kinds 26 and 25 have the same title, permission and controls; the number alone leads to a
    // different branch.
    k(26, "Lista de Tarefas por Responsável", "Por Responsável c/ Andamamento", "PorResponsvelcAndamamento1", E, kTarefas);
    k(25, "Lista de Tarefas por Responsável", "Por Responsável c/ Detalhamento", "PorResponsvel1", E, kTarefas);
    // Returning to a path used before adds to the same submenu, because submenus are found by
    // their caption.
    em(QStringLiteral("Cultos e Eventos"));
    k(17, "Participantes X Funções nas Músicas do Evento", "Participantes/Funções nas Músicas do Evento...",
      "ParticipantesFuncoesMusicasDoEvento1", E, kTipoEEvento);
    em(QStringLiteral("Cultos e Eventos|Participantes/Funções no Evento"));
    // Again two kinds with one title and one set of controls, told apart by the number.
    k(20, "Participantes X Funções no Evento", "Ordenado por Função...", "OrdenadoporFuno1", E, kFuncoesNoEvento);
    k(18, "Participantes X Funções no Evento", "Ordenado por Participante...", "OrdenadoporParticipante1", E, kFuncoesNoEvento);
    em(QStringLiteral("Cultos e Eventos"));
    k(35, "Resumo do Evento", "Resumo do Evento Completo...", "ResumoDoEventoCompleto", E, kTipoEEvento + " grpbxPeriodo");
    k(23, "Resumo do Evento", "Resumo do Evento Simplificado...", "ResumodoEvento1", E, kTipoEEvento);

    // The dots belong to the caption. It must match the entries in SubmenusDeRelatorios and
    // NomeDoSubmenu letter by letter, or the submenu loses its place and its object name.
    em(QStringLiteral("Escola Bíblica e Outros Treinamentos..."));
    k(67, "Alunos Que Frequentaram Mais de Uma Turma no Período", "Alunos Que Frequentaram Mais de Uma Turma no Período...",
      "AlunosQueFrequentaramMaisdeUmaTurmanoPerodo1", T, "grpbxPeriodo");
    em(QStringLiteral("Escola Bíblica e Outros Treinamentos...|Distribuição de Revistas"));
    k(74, "Revistas Entregues", "Revistas Entregues...", "RevistasEntregues1", T, "fraParamEquipe");
    k(76, "Alunos Que Devem Receber", "Alunos Que Devem Receber...", "AlunosQueDevemReceber1", T,
      "grpbxNumMinPresencasEBD fraParamEquipe fraParamBibliografias");
    k(75, "Revistas Não Entregues", "Revistas Não Entregues...", "RevistasNoEntregues1", T, "fraParamEquipe fraParamBibliografias");
    em(QStringLiteral("Escola Bíblica e Outros Treinamentos..."));
    k(42, "Estatística de Presença", "Estatísticas de Presença...", "EstatsticasdePresena1", T, "fraParamEquipe");
    em(QStringLiteral("Escola Bíblica e Outros Treinamentos...|Lista de Presença"));
    k(37, "Lista de Presença", "Simples...", "Simples1", T, kListaDePresenca);
    k(39, "Lista de Presença", "Completa...", "Completa1", T, kListaDePresenca);
    em(QStringLiteral("Escola Bíblica e Outros Treinamentos..."));
    // The minimum-attendance group is shared with kinds 76 and 64; its name speaks of EBD, but
    // kind 64 uses it for cells.
    k(62, "Membros Que Não Frequentam EBD", "Membros que Não Frequentam EBD", "MembrosqueNoFrequentamEBD1", T,
      "grpbxDataInicial grpbxNumMinPresencasEBD");
    k(77, "Número de Aulas por Turma", "Número de Aulas por Turma...", "NmerodeAulasporTurma1", T,
      "grpbxEquipesAtivas fraParamEquipeInicial chkIncluiEquipesFilhas");
    k(70, "Presenças do Aluno", "Presenças do Aluno...", "PresenasdoAluno1", T, "fraParamParticipante fraParamEquipe grpbxPeriodo");
    k(71, "Presenças na Turma", "Presenças na Turma...", "PresenasnaTurma1", T, "fraParamEquipe grpbxPeriodo");
    em(QStringLiteral("Escola Bíblica e Outros Treinamentos...|Relação de Turmas"));
    // Kinds 44 and 45 differ by number and caption alone, while kind 46 between them has its own
    // title and no team frame.
    k(44, "Relação de Turmas", "Completa...", "Completa3", T, kRelacaoDeTurmas);
    k(46, "Listagem de Turmas", "Listagem...", "Listagem1", T, "grpbxEquipesAtivas grpbxPeriodo fraParamEquipeInicial");
    k(45, "Relação de Turmas", "Simples...", "Simples2", T, kRelacaoDeTurmas);
    em(QStringLiteral("Escola Bíblica e Outros Treinamentos..."));
    k(78, "Resultado dos Alunos por Turma", "Resultado dos Alunos Por Turma...", "ResultadodosAlunosPorTurma1", T,
      "grpbxEquipesAtivas fraParamEquipe fraParamEquipeInicial");
    // The title on the window and the caption on the menu are separate texts, so one can change
    // without the other.
    k(38, "Presença em Turmas", "Tabela de Presença em Treinamentos (Excel)...", "Presenamaisde1dianasemana1", T,
      "fraParamEquipe grpbxPeriodo");
    em(QStringLiteral("Escola Bíblica e Outros Treinamentos...|Temas Estudados"));
    k(63, "Temas Estudados Por Um Aluno", "Por um Aluno...", "PorumAluno1", T, "fraParamParticipante");
    k(69, "Temas Estudados Por Uma Turma", "Por uma Turma...", "Porumaturma1", T, "fraParamEquipe");
    em(QStringLiteral("Escola Bíblica e Outros Treinamentos..."));
    k(68, "Nº de Alunos das Turmas de EBD", "Total de Alunos Geral por Escola/Departamento...",
      "otaldeAlunosGeralporEscolaDepartamento1", T, "fraParamEquipeInicial");

    em(QStringLiteral("Músicas (Cadastro)"));
    k(50, "Autores X Músicas", "Autores X Músicas...", "mniAutoriaMusicas", M, "fraParamAutores");
    k(34, "Músicas X Arquivos", "Músicas X Arquivos...", "MsicasXArquivos1", M, "grpbxTipoMusica fraParamMusica");
    k(9, "Temas X Músicas", "Temas X Músicas...", "MsicasCadastradas1", M, "fraParamTema grpbxTipoMusica");

    em(QStringLiteral("Músicas (Execução)"));
    k(12, "Eventos X Músicas", "Eventos X Músicas...", "EventosXMsicas1", E, kTipoEEvento + " grpbxPeriodo");
    k(10, "Músicas Executadas", "Músicas Executadas nos Eventos...", "MsicasExecutadas1", E,
      "grpbxTipoMusica fraParamMusica fraParamTipoEvento grpbxPeriodo");
    k(11, "Músicas Executadas pelas Equipes", "Músicas Executadas pelas Equipes...", "MsicasExecutadaspelasEquipes1", E,
      "fraParamEquipe fraParamTipoEvento grpbxPeriodo");
    k(31, "Músicas Executadas pelos Participantes", "Músicas Executadas pelos Participantes...",
      "MsicasExecutadaspelosParticipantes1", E, "fraParamParticipante fraParamFuncao fraParamMusica fraParamTipoEvento grpbxPeriodo");

    em(QStringLiteral("Pessoas|Aniversariantes do Período..."));
    // Both birthday lists use the same controls, and LegendaPeriodo names their period group after
    // the birthday.
    k(1, "Aniversariantes", "Completo", "Completo1", P, kAniversariantes);
    k(2, "Aniversariantes", "Resumido", "Resumido1", P, kAniversariantes);
    em(QStringLiteral("Pessoas"));
    k(19, "Carteirinha da Igreja", "Carteirinha da Igreja", "CarteirinhadaIgreja1", P,
      kPessoas + " fraParamParticipante " + kEquipeInicial);
    // The one kind whose period is labelled as the wedding anniversary by LegendaPeriodo.
    k(58, "Casais", "Casais...", "Casais1", P, "grpbxAnosDeCasados grpbxIdadePai grpbxPeriodo");
    k(51, "Contribuições", "Contribuições...", "Contribuies1", C, kContribuicoes);
    k(53, "Contribuições Familiares", "Contribuições Familiares...", "ContribuiesFamiliares1", C,
      "grpbxContribFamMostra fraParamPessoasFisicas fraParamEquipe grpbxPeriodo");
    k(52, "Contribuições", "Contribuições por Tipo...", "ContribuiesporTipo1", C, kContribuicoes);
    k(3, "Equipes X Participantes", "Equipes X Participantes...", "actRelParticipantes1", P, "grpbxTipoEquipe " + kEquipeInicial);
    k(59, "Endereços", "Endereços...", "Endereos1", P, kEnderecos);
    k(79, "Endereços e Telefones", "Endereços e Telefones...", "EndereoseTelefones1", P, kEnderecos);
    k(60, "Estatísticas", "Estatísticas...", "Estatsticas1", P, "grpbxEstatVisualizar");
    k(57, "Famílias", "Famílias...", "Famlias1", P, "fraParamParticipante grpbxParentesco grpbxIdadePai");
    // Zero is a real kind, so it can't be used to mean "no report".
    k(0, "Dados do Participante", "Ficha Pessoal...", "DadosdoParticipante1", P, kPessoas + " fraParamParticipante");
    k(43, "Histórico", "Histórico...", "mniRelHistorico", P, "fraParamTipoHistorico grpbxPeriodo");
    k(61, "Informações de Contato", "Informações de Contato...", "mniInfoContato", P,
      kPessoas + " grpbxOrdenaInfoContato fraParamEquipe grpbxPeriodo");
    k(47, "Movimentação de Membresia", "Movimentação de Membresia...", "MovimanteodeMembresia1", P,
      kPessoas + " fraParamTipoMovimento grpbxSentidoMovimento grpbxPeriodo");
    k(8, "Qualificações X Participantes", "Qualificações X Participantes...", "FunesXParticipantes1", P,
      "fraParametroTiposFuncao fraParamFuncao");

    em(QStringLiteral("Recursos Materiais|Recursos Alocados para Músicas do Evento"));
    k(16, "Recursos Alocados no Evento (Resumo)", "no Evento (Resumo)...", "RecursosAlocadosnoEvento1", R, kTipoEEvento);
    k(14, "Recursos Alocados Ordenados por Participante", "Ordenados por Participante...", "RecursosAlocados1", R, kTipoEEvento);
    k(15, "Recursos Alocados Ordenados por Recurso", "Ordenados por Recurso...", "RecursosAlocadosporRecurso1", R, kTipoEEvento);
    em(QStringLiteral("Recursos Materiais"));
    // Shares its controls with kind 28 through kInventario: a change to that constant changes both
    // windows.
    k(27, "Recursos Existentes", "Recursos Existentes...", "RecursosExistentes1", R, kInventario);
    em(QStringLiteral("Recursos Materiais|Recursos Materiais do Evento"));
    k(21, "Reservas de Recurso para o Evento", "Ordenados por Evento...", "PorEvento1", E, "fraParamEvento");
    k(22, "Reservas de Recurso para o Evento", "Ordenados por Tipo de Recurso...", "PorTipodeRecurso1", E, "fraParamEvento");
    em(QStringLiteral("Recursos Materiais"));
    // The reservations of a period: the period group stands with the event's.
    k(7, "Reservas de Recursos", "Reservas de Recursos...", "ReservasdeRecursos1", R,
      kTipoEEvento + " grpbxPeriodo fraParamGrupoRecurso fraParamTipoRecurso fraParamRecTec grpbxEstadoRecTec");
    k(28, "Status dos Recursos Materiais", "Status dos Recursos Materiais...", "StatusdosRecursosTcnicos1", R, kInventario);

    em(QStringLiteral("Sonorização"));
    k(32, "Ajuste de Som na Mesa (P.A.)", "Ajuste do Som na Mesa (P.A)...", "AjustedoSomnaMesaPA1", S, kSom);
    k(33, "Configuração de Som de Palco", "Configuração do Som de Palco...", "ConfiguraodoSomdosParticipantes1", S, kSom);

    em(QStringLiteral("Células"));
    // The title takes the settings' word for cells, but the menu caption is fixed text and says
    // "Células" whatever the settings hold.
    k(49, kPlural + " Existentes", "Células Existentes...", "mniCelulasExistentes", P,
      "fraParamBairroReuniaoCelula grpbxDiaSemanaCelula");
    // The "n" is meant to join the article: with "o" and "Grupo" the title ends in "no Grupo".
    k(40, "Estatística de Presença n" + kArtigo + " " + kSingular, "Estatísticas de Presença...", "Est1", T, "fraParamEquipe");
    k(48, "Histórico de Multiplicação", "Histórico de Multiplicação...", "HistricodeMultiplicao1", P,
      "fraParamLideresCelulas fraParamCelulas");
    em(QStringLiteral("Células|Lista de Presença"));
    k(66, "Lista de Presença", "Completa...", "Completa2", P, kListaDePresenca);
    // Unlike the complete list above it, and unlike kind 37 for classes, this one offers no
    // period.
    k(41, "Lista de Presença", "Simples...", "Presena1", P, "grpbxMesAno fraParamEquipe");
    em(QStringLiteral("Células"));
    k(64, "Membros Que Não Frequentam " + kPlural, "Membros Que Não Frequentam Células...",
      "mniMembrosQueNaoFrequentamCelulas", P, "grpbxDataInicial grpbxNumMinPresencasEBD");
    k(72, "Presenças do Participante", "Presenças do Participante...", "PresenasdoParticipante1", P,
      "fraParamParticipante fraParamEquipe grpbxPeriodo");
    k(73, "Presenças n" + kArtigo + " " + kSingular, "Presenças na Célula...", "mniCelulasPresencaNaCelula", P,
      "fraParamEquipe grpbxPeriodo");
    k(65, "Presença em " + kPlural, "Tabela de Presença em Células...", "mniTabeladePresencaEmCelulas", P,
      "fraParamEquipe grpbxPeriodo");

    // No submenu: the next three items stand directly in the mailing menu.
    em(QString());
    malaDireta = true;
    // On the mailing menu the place comes from the caption, by the list in antesNaMalaDireta, and
    // not from the order of these rows.
    k(36, "Mala Direta", "Etiquetas...", "Etiquetas1", P, kPessoas + " fraParamEquipe grpbxPeriodo");
    k(55, "Filtragem de Pessoas", "Geração Automática de Documentos...", "Cartas1", P,
      kPessoas + " grpbxGeracaoDeDocumentos fraParamEquipe grpbxPeriodo");
    // The caption's capital "M" is the spelling antesNaMalaDireta looks for; the title is written
    // differently and plays no part in the placing.
    k(30, "Lista de E-mails", "Lista de E-Mails", "ListadeEMails1", P, kPessoas + " grpbxPeriodo " + kEquipeInicial);

    malaDireta = false;
    // The rows without an item are still needed: launches read their permission from here, and
    // Lanca refuses a kind that has no row.
    k(29, "Destinatários de e-mail", QString(), "", PC, kPessoas + " fraParamEquipe grpbxPeriodo");
    k(TiposDeRelatorio::kFiltragemDePessoas, "Filtragem de Pessoas", QString(), "", PC, kPessoas + " grpbxPeriodo " + kEquipeInicial);
    // The task editor's "Filtra"; its event frame only off the event page, and
    // the event's tasks only for who may see events (checked by the launcher).
    k(TiposDeRelatorio::kFiltragemDeTarefas, "Filtragem de Tarefas", QString(), "", QString(),
      "fraParamTipoTarefa fraParamGrupoTarefa fraParamParticipante fraParamEvento grpbxTarefasAceitacao "
      "grpbxStatusTarefa grpbxPrioridade");
    return t;
}

} // namespace

namespace TiposDeRelatorio {

const QVector<TipoDeRelatorio> &Tabela()
{
    // Built at the first call and not changed afterwards, so references to it and the pointers
    // DoTipo returns stay good. That first call must come after the constants above are built, so
    // not from another file's static initialiser.
    static const QVector<TipoDeRelatorio> tabela = montaTabela();
    return tabela;
}

const TipoDeRelatorio *DoTipo(quint8 tipo)
{
    // The first match wins, so each number must be used once: a second row with the same number
    // would put an item on the menu that opens with the first row's title and permission. An
    // unknown kind gives null, which callers must test.
    for (const TipoDeRelatorio &r : Tabela())
        if (r.tipo == tipo)
            return &r;
    return nullptr;
}

QString Titulo(const QString &titulo, const QString &plural, const QString &singular, const QString &artigo)
{
    // Works on a copy, since replace changes the text in place and the table's title must keep its
    // marks for the next call. "Presenças n«artigo» «singular»" with "a" and "Célula" becomes
    // "Presenças na Célula"; a title without marks comes back unchanged.
    QString t = titulo;
    return t.replace(kPlural, plural).replace(kSingular, singular).replace(kArtigo, artigo);
}

QString Titulo(const TipoDeRelatorio &tipo, const TMainSettings &settings)
{
    // The three words are of the same type, so the compiler would not notice a swap: plural,
    // singular, article.
    return Titulo(tipo.titulo, settings.NomeCelulaPlural(), settings.NomeCelulaSingular(), settings.ArtigoDefCelula());
}

QString LegendaPeriodo(quint8 tipo)
{
    // The table does not say which date a period filters, so a new kind that filters by birthday
    // must be added here as well. Kind 51 is in neither case and gets the plain " Período ".
    static const QVector<quint8> aniversarios = {1, 2, 29, 30, 36, 54, 55, 59, 61};
    if (aniversarios.contains(tipo))
        return QStringLiteral(" Período de aniversário ");
    return tipo == 58 ? QStringLiteral(" Período de aniv. de casamento ") : QStringLiteral(" Período ");
}

QString RotuloEquipe(quint8 tipo, const QString &plural)
{
    // The team frame serves classes, cells and teams, and these lists say which word it shows.
    // Kind 42 gives "Turmas", kind 73 with the plural "Células" gives " Células ", and kind 6,
    // found in neither list, gives " Equipes ". The lists share no number; if they did, the
    // classes would win.
    static const QVector<quint8> turmas = {37, 38, 39, 42, 44, 45, 69, 70, 71, 74, 75, 76};
    static const QVector<quint8> celulas = {40, 41, 65, 66, 72, 73};
    if (turmas.contains(tipo))
        return QStringLiteral("Turmas");
    return celulas.contains(tipo) ? QLatin1Char(' ') + plural + QLatin1Char(' ') : QStringLiteral(" Equipes ");
}

QString RotuloParticipante(quint8 tipo)
{
    // In the task filter the same frame chooses who carries the task out.
    return tipo == kFiltragemDeTarefas ? QStringLiteral(" Executores ") : QStringLiteral(" Pessoas ");
}

const QStringList &SubmenusDeRelatorios()
{
    // RelatoriosSubsystem::submenu compares positions in this list to place a first-level submenu
    // among those already there. A new one must be added here too: a title not found counts as -1
    // and would be put before the first listed submenu present.
    static const QStringList submenus = {
        QStringLiteral("Cultos e Eventos"),
        QStringLiteral("Escola Bíblica e Outros Treinamentos..."),
        QStringLiteral("Músicas (Cadastro)"),
        QStringLiteral("Músicas (Execução)"),
        QStringLiteral("Pessoas"),
        QStringLiteral("Recursos Materiais"),
        QStringLiteral("Sonorização"),
        QStringLiteral("Células"),
    };
    return submenus;
}

QString NomeDoSubmenu(const QString &titulo)
{
    // Titles are looked up exactly. One without an entry, as the deeper submenus are, gets an
    // empty object name.
    static const QHash<QString, QString> nomes = {
        {QStringLiteral("Cultos e Eventos"), QStringLiteral("mniRelatCultosEventos")},
        {QStringLiteral("Escola Bíblica e Outros Treinamentos..."), QStringLiteral("mniRelatEBD")},
        {QStringLiteral("Músicas (Execução)"), QStringLiteral("mniRelatMusicasExecucao")},
        {QStringLiteral("Recursos Materiais"), QStringLiteral("mniRelatRecursos")},
        {QStringLiteral("Sonorização"), QStringLiteral("mniRelatSonorizacao")},
        {QStringLiteral("Células"), QStringLiteral("mniRelatCelulas")},
    };
    return nomes.value(titulo);
}

const QStringList &OrdemDosControles()
{
    // One order for the groups and frames of every kind; the table's rows name theirs in the same
    // sequence. Names must match the table letter by letter, including the two that begin with
    // "grbx". Each piece of the text but the last ends in a blank, because the compiler joins the
    // pieces directly and two names would otherwise become one.
    static const QStringList ordem = QStringLiteral(
        "grpbxTipoParticipante grpbxContribFamMostra grpbxOrdenaInfoContato grpbxGeracaoDeDocumentos "
        "grpbxEquipesAtivas grpbxDataInicial grpbxNumMinPresencasEBD fraParamTipoTarefa fraParamGrupoTarefa "
        "grpbxOrdenaTarefa fraParamLideresCelulas fraParamBairroReuniaoCelula grpbxDiaSemanaCelula fraParamCelulas "
        "grpbxMostrarNaAgenda grbxOrdenaAniv grbxOrdenaListagemEnd fraParamTipoMovimento grpbxSentidoMovimento "
        "grpbxMesAno fraParamAutores fraParamParticipante fraParamPessoasFisicas grpbxParentesco grpbxAnosDeCasados "
        "grpbxIdadePai grpbxTipoEquipe grpbxEstatVisualizar fraParamEquipe fraParamBibliografias "
        "fraParametroTiposFuncao fraParamFuncao fraParamTema grpbxTipoMusica fraParamMusica fraParamTipoEvento "
        "fraParamEvento fraParamTipoHistorico grpbxPeriodo fraParamGrupoRecurso fraParamTipoRecurso fraParamRecTec "
        "grpbxEstadoRecTec grpbxTarefasAceitacao grpbxStatusTarefa grpbxPrioridade fraParamEquipeInicial")
                                          .split(QLatin1Char(' '));
    return ordem;
}

} // namespace TiposDeRelatorio
