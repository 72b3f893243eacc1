/*
 * Supplies the fixed Portuguese rows that the upgrade steps use for catalogues: kinship, age
 * ranges, event, history, team and task types, musical items, payment forms and scenarios. Nothing
 * here touches a database. Apart from Associa and SaidaDeTreinamento, which return values, the
 * methods build their table in a function-local static on the first call and return a const
 * reference that stays valid until the program ends, so they can be called in any order. The
 * tables depend on one another through plain text and numbers: history names come back in the
 * team-type lists, and task types point at task groups by number, so such values have to change
 * together.
 */
#include "core/schema/SeedCatalogosAfterLogin.h"

using S = SeedCatalogosAfterLogin;

namespace {

// A complement kind with the label its complement shows.
struct Kind
{
    // Plain UTF-16 pointers keep the kinds constexpr. They must point at terminated literals,
    // because fromUtf16 is called without a length and reads up to the terminator.
    const char16_t *label;
    // Two-letter codes, a different set from the one-letter team codes of HistoricoDosTiposEquipe:
    // the cell is CL here and C there, the school ES here and G there.
    const char16_t *code;
};

// Label and code are paired once here, so that the joining, leaving and activity rows of the same
// team cannot drift apart. Changing a label here changes it in each row that membership or
// activity builds from that kind.
constexpr Kind kClasse{u"Classe", u"CS"};
constexpr Kind kCelula{u"Célula", u"CL"};
constexpr Kind kDanca{u"Grupo de Dança", u"GD"};
constexpr Kind kSociedade{u"Sociedade Interna", u"SI"};
constexpr Kind kEscola{u"Escola", u"ES"};
constexpr Kind kImagem{u"Equipe de Projeção", u"PI"};
constexpr Kind kProjeto{u"Projeto", u"PT"};
constexpr Kind kCoro{u"Coro", u"CR"};
constexpr Kind kMusical{u"Grupo Musical", u"GM"};
constexpr Kind kMinisterio{u"Ministério", u"MN"};
constexpr Kind kProfessores{u"Grupo de Professores", u"PR"};
constexpr Kind kDepartamento{u"Departamento", u"DP"};
constexpr Kind kSom{u"Equipe de Som", u"OS"};
constexpr Kind kTeatro{u"Grupo de Teatro", u"GT"};
constexpr Kind kTurma{u"Turma", u"TU"};
// Shares the code TU with kTurma and differs in the label alone: "Matrícula em turma de escola
// bíblica" shows "Turma", "Início de treinamento" shows "Treinamento", and both store TU. The code
// therefore does not tell the two kinds apart.
constexpr Kind kTreinamento{u"Treinamento", u"TU"};

// Joining or leaving a team: the team as the only complement.
S::TipoHistorico membership(const QString &name, const Kind &kind)
{
    // The second label stays empty and its code is IX, the code that goes with an empty label
    // throughout these tables. For example, "Saída de classe" with kClasse gives the labels
    // "Classe" and empty, and the codes CS and IX.
    return {name, QString::fromUtf16(kind.label), QString(), QString::fromUtf16(kind.code),
            QStringLiteral("IX")};
}

// An activity or a function in a team: the team and the function.
S::TipoHistorico activity(const QString &name, const Kind &kind)
{
    // The second complement is the same for each kind, so the team decides only the first label
    // and code. "Fim de atividade em classe" with kClasse gives the labels "Classe" and "Função",
    // and the codes CS and FN.
    return {name, QString::fromUtf16(kind.label), QStringLiteral("Função"), QString::fromUtf16(kind.code),
            QStringLiteral("FN")};
}

} // namespace

// A row names the relation from both sides, male form before female: row 2 has Avô and Avó, then
// Neto and Neta for the other side. Symmetric relations repeat the same pair, as Irmão and Irmã
// do. The last number is not the row's id but a second sequence in which each of 1 to 11 occurs
// once: Marido has id 8 and number 1, Pai has id 1 and number 2. A new row needs a free value in
// both sequences.
const QVector<S::TipoRelacionamento> &S::TiposRelacionamento()
{
    // Step 280 writes the two great-great-grandparent names as the old
    // program did; step 3072 corrects them.
    static const QVector<TipoRelacionamento> rows{
        {1, QStringLiteral("Pai"), QStringLiteral("Mãe"), QStringLiteral("Filho"), QStringLiteral("Filha"), QStringLiteral("F"), 2},
        {2, QStringLiteral("Avô"), QStringLiteral("Avó"), QStringLiteral("Neto"), QStringLiteral("Neta"), QStringLiteral("F"), 5},
        {3, QStringLiteral("Irmão"), QStringLiteral("Irmã"), QStringLiteral("Irmão"), QStringLiteral("Irmã"), QStringLiteral("F"), 4},
        {4, QStringLiteral("Sogro"), QStringLiteral("Sogra"), QStringLiteral("Genro"), QStringLiteral("Nora"), QStringLiteral("F"), 7},
        {5, QStringLiteral("Cunhado"), QStringLiteral("Cunhada"), QStringLiteral("Cunhado"), QStringLiteral("Cunhada"), QStringLiteral("F"), 6},
        {6, QStringLiteral("Primo"), QStringLiteral("Prima"), QStringLiteral("Primo"), QStringLiteral("Prima"), QStringLiteral("F"), 8},
        {7, QStringLiteral("Tio"), QStringLiteral("Tia"), QStringLiteral("Sobrinho"), QStringLiteral("Sobrinha"), QStringLiteral("F"), 9},
        {8, QStringLiteral("Marido"), QStringLiteral("Esposa"), QStringLiteral("Marido"), QStringLiteral("Esposa"), QStringLiteral("F"), 1},
        {9, QStringLiteral("Bisavô"), QStringLiteral("Bisavó"), QStringLiteral("Bisneto"), QStringLiteral("Bisneta"), QStringLiteral("F"), 10},
        {10, QStringLiteral("Tataraavô"), QStringLiteral("Tataraavó"), QStringLiteral("Tataraneto"), QStringLiteral("Tataraneta"), QStringLiteral("F"), 11},
        {11, QStringLiteral("Padrasto"), QStringLiteral("Madrasta"), QStringLiteral("Enteado"), QStringLiteral("Enteada"), QStringLiteral("F"), 3},
    };
    return rows;
}

// Kept out of TiposRelacionamento, so code that walks that list does not meet it. Its two 12s
// carry on both number sequences of the eleven rows there, which means a row added to that list
// cannot take 12. It is marked J where those rows have F.
S::TipoRelacionamento S::Associa()
{
    // One word serves for all four names, since this relation reads the same from either side and
    // for either sex.
    const QString a = QStringLiteral("Associa");
    return {12, a, a, a, a, QStringLiteral("J"), 12};
}

// The ranges include both ends and follow on without gap or overlap: age 12 falls in "Escolar 2"
// (9 to 12) and age 13 in "Adolescentes" (13 to 17). When one limit moves, its neighbour has to
// move with it, or an age would belong to two ranges or to none. The last range runs to 150, so
// that it is closed like the others.
const QVector<S::FaixaEtaria> &S::FaixasEtarias()
{
    static const QVector<FaixaEtaria> rows{
        {QStringLiteral("Maternal"), 0, 2},      {QStringLiteral("Infância"), 3, 4},
        {QStringLiteral("Pré-Escolar"), 5, 6},   {QStringLiteral("Escolar 1"), 7, 8},
        {QStringLiteral("Escolar 2"), 9, 12},    {QStringLiteral("Adolescentes"), 13, 17},
        {QStringLiteral("Jovens"), 18, 35},      {QStringLiteral("Adultos"), 36, 60},
        {QStringLiteral("3ª idade"), 61, 150},
    };
    return rows;
}

// The second and third fields go together: the two rows marked S carry a value, "3" or "2", and
// the row marked N leaves it empty.
const QVector<S::TipoEvento> &S::TiposEvento2100()
{
    // The last field is text with three digits before the colon, so a new row should keep the form
    // "002:00" rather than "2:00".
    static const QVector<TipoEvento> rows{
        {QStringLiteral("Reunião de pequeno grupo"), QStringLiteral("S"), QStringLiteral("3"), 20, QStringLiteral("002:00")},
        {QStringLiteral("Assembléia"), QStringLiteral("N"), QString(), 20, QStringLiteral("002:00")},
        {QStringLiteral("Reunião de grupo de comunhão"), QStringLiteral("S"), QStringLiteral("2"), 20, QStringLiteral("002:00")},
    };
    return rows;
}

// These rows start with a number, 2 to 13, where the TipoHistorico rows start with a name. They
// hold nothing else to identify a type by, so they can be matched by that number only. The rest
// has the same layout as there: two labels, then the two codes.
const QVector<S::Complementos> &S::ComplementosStep30()
{
    // These shared strings are made on each call but read only on the first, when the static table
    // is built. QStringLiteral keeps its data in the program image, so the later calls cost
    // little.
    const QString igreja = QStringLiteral("Igreja"), pastor = QStringLiteral("Pastor");
    const QString turma = QStringLiteral("Turma"), funcao = QStringLiteral("Função");
    // The label alone does not tell which team is meant: "Equipe" stands with GM in row 7 and with
    // CR in row 9. Labels may be reworded freely, while the codes carry the distinction.
    static const QVector<Complementos> rows{
        {2, igreja, pastor, QStringLiteral("IG"), QStringLiteral("PF")},
        {3, igreja, pastor, QStringLiteral("IG"), QStringLiteral("PF")},
        {4, turma, QString(), QStringLiteral("TU"), QStringLiteral("IX")},
        {5, turma, QString(), QStringLiteral("TU"), QStringLiteral("IX")},
        {6, QStringLiteral("Equipe Musical"), funcao, QStringLiteral("GM"), QStringLiteral("FN")},
        {7, QStringLiteral("Equipe"), funcao, QStringLiteral("GM"), QStringLiteral("FN")},
        {8, QStringLiteral("Coro"), QString(), QStringLiteral("CR"), QStringLiteral("IX")},
        {9, QStringLiteral("Equipe"), funcao, QStringLiteral("CR"), QStringLiteral("FN")},
        {10, QStringLiteral("Como conheceu a igreja"), QStringLiteral("Pessoa que indicou"), QStringLiteral("TL"), QStringLiteral("PF")},
        {11, pastor, QString(), QStringLiteral("PF"), QStringLiteral("IX")},
        {12, QStringLiteral("Ministério"), funcao, QStringLiteral("MN"), QStringLiteral("FN")},
        {13, QStringLiteral("Causa"), QStringLiteral("Pr que realizou o culto fúnebre"), QStringLiteral("TL"), QStringLiteral("IX")},
    };
    return rows;
}

// A row holds the name, the first and second label, then the first and second code. Rows that fit
// a pattern come from membership (joining or leaving, team only) or activity (team and function).
// The others are written out because their complements differ, such as the cell leader rows, which
// ask for a reason (Motivo, TL) instead of a function.
const QVector<S::TipoHistorico> &S::TiposHistoricoStep30()
{
    const QString motivo = QStringLiteral("Motivo");
    // The complement is the other person of the pair: "Início em discipulado" asks for the
    // Discipulador, while "Início de atividade como discipulador" asks for the Discipulando. Both
    // have the code PF.
    const QString discipulador = QStringLiteral("Discipulador"), discipulando = QStringLiteral("Discipulando");
    // The same label as kCelula, for the two leader rows that cannot use the helpers. If the label
    // of that kind changes, this one has to follow.
    const QString celula = QStringLiteral("Célula");
    // Many of these names are repeated letter for letter in HistoricoDosTiposEquipe, even the
    // shortened "Início de atividade em equipe de proj. de imagem". Correcting a spelling in one
    // table alone would break the match between them.
    static const QVector<TipoHistorico> rows{
        {QStringLiteral("Pedido de carta de transferência para outra igreja"), QStringLiteral("Igreja"), motivo,
         QStringLiteral("IG"), QStringLiteral("TL")},
        membership(QStringLiteral("Matrícula em turma de escola bíblica"), kTurma),
        activity(QStringLiteral("Início de atividade em turma de escola bíblica"), kTurma),
        activity(QStringLiteral("Fim de atividade em turma de escola bíblica"), kTurma),
        {QStringLiteral("Conclusão de treinamento"), QStringLiteral("Treinamento"), QStringLiteral("Resultado"),
         QStringLiteral("TU"), QStringLiteral("TL")},
        membership(QStringLiteral("Início de treinamento"), kTreinamento),
        activity(QStringLiteral("Fim de função em ministério"), kMinisterio),
        membership(QStringLiteral("Saída de grupo de professores"), kProfessores),
        membership(QStringLiteral("Início em projeto"), kProjeto),
        membership(QStringLiteral("Saída de ministério"), kMinisterio),
        membership(QStringLiteral("Saída de equipe de operação de som"), kSom),
        membership(QStringLiteral("Início em equipe de projeção de imagem"), kImagem),
        membership(QStringLiteral("Início em escola"), kEscola),
        membership(QStringLiteral("Saída de departamento"), kDepartamento),
        membership(QStringLiteral("Saída de classe"), kClasse),
        membership(QStringLiteral("Saída de sociedade interna"), kSociedade),
        membership(QStringLiteral("Início em equipe de operação de som"), kSom),
        membership(QStringLiteral("Início em grupo de professores"), kProfessores),
        membership(QStringLiteral("Saída de côro"), kCoro),
        membership(QStringLiteral("Início em ministério"), kMinisterio),
        membership(QStringLiteral("Saída de grupo de dança"), kDanca),
        membership(QStringLiteral("Saída de grupo de teatro"), kTeatro),
        membership(QStringLiteral("Início em grupo musical"), kMusical),
        membership(QStringLiteral("Saída de equipe de projeção de imagem"), kImagem),
        membership(QStringLiteral("Saída de escola"), kEscola),
        membership(QStringLiteral("Saída de projeto"), kProjeto),
        membership(QStringLiteral("Início em grupo de teatro"), kTeatro),
        membership(QStringLiteral("Início em grupo de dança"), kDanca),
        membership(QStringLiteral("Início em sociedade interna"), kSociedade),
        membership(QStringLiteral("Início em classe"), kClasse),
        membership(QStringLiteral("Saída de grupo musical"), kMusical),
        membership(QStringLiteral("Início em departamento"), kDepartamento),
        activity(QStringLiteral("Fim de atividade em classe"), kClasse),
        activity(QStringLiteral("Início de função em classe"), kClasse),
        activity(QStringLiteral("Fim de atividade em escola"), kEscola),
        activity(QStringLiteral("Fim de atividade em coro"), kCoro),
        activity(QStringLiteral("Início de atividade em côro"), kCoro),
        activity(QStringLiteral("Início de atividade em departamento"), kDepartamento),
        activity(QStringLiteral("Fim de atividade em departamento"), kDepartamento),
        activity(QStringLiteral("Início de atividade em escola"), kEscola),
        activity(QStringLiteral("Fim de atividade em célula"), kCelula),
        activity(QStringLiteral("Fim de atividade em grupo de professores"), kProfessores),
        activity(QStringLiteral("Fim de atividade em equipe de operação de som"), kSom),
        activity(QStringLiteral("Fim de atividade em grupo musical"), kMusical),
        activity(QStringLiteral("Fim de atividade em sociedade interna"), kSociedade),
        activity(QStringLiteral("Fim de atividade em grupo de teatro"), kTeatro),
        activity(QStringLiteral("Fim de atividade em equipe de projeção de imagem"), kImagem),
        activity(QStringLiteral("Fim de atividade em projeto"), kProjeto),
        membership(QStringLiteral("Saída de célula"), kCelula),
        activity(QStringLiteral("Fim de atividade em ministério"), kMinisterio),
        activity(QStringLiteral("Fim de atividade em grupo de dança"), kDanca),
        {QStringLiteral("Início em discipulado"), discipulador, QString(), QStringLiteral("PF"), QStringLiteral("IX")},
        {QStringLiteral("Fim de discipulado"), discipulador, QString(), QStringLiteral("PF"), QStringLiteral("IX")},
        {QStringLiteral("Início de atividade como discipulador"), discipulando, QString(), QStringLiteral("PF"),
         QStringLiteral("IX")},
        {QStringLiteral("Fim de atividade como discipulador"), discipulando, QString(), QStringLiteral("PF"),
         QStringLiteral("IX")},
        {QStringLiteral("Início como líder de célula"), celula, motivo, QStringLiteral("CL"), QStringLiteral("TL")},
        {QStringLiteral("Fim de atividade de líder de célula"), celula, motivo, QStringLiteral("CL"), QStringLiteral("TL")},
        activity(QStringLiteral("Início de atividade em classe"), kClasse),
        activity(QStringLiteral("Início de atividade em sociedade interna"), kSociedade),
        activity(QStringLiteral("Início de atividade em projeto"), kProjeto),
        activity(QStringLiteral("Início de atividade em equipe de proj. de imagem"), kImagem),
        activity(QStringLiteral("Início de atividade em grupo de professores"), kProfessores),
        activity(QStringLiteral("Início de atividade em equipe de operação de som"), kSom),
        activity(QStringLiteral("Início de atividade em grupo de teatro"), kTeatro),
        activity(QStringLiteral("Início de atividade em grupo musical"), kMusical),
        activity(QStringLiteral("Início de atividade em grupo de dança"), kDanca),
        membership(QStringLiteral("Início como participante de célula"), kCelula),
        activity(QStringLiteral("Início de atividade em célula"), kCelula),
        membership(QStringLiteral("Início em célula"), kCelula),
        {QStringLiteral("Entrega de literatura"), QStringLiteral("Turma"), QStringLiteral("Revista"), QStringLiteral("TU"),
         QStringLiteral("BB")},
    };
    return rows;
}

// Both rows ask for the function as well, leaving included, so membership, which leaves the second
// complement empty, would not fit. HistoricoDoTipoEquipeW refers to these two names and must keep
// the same spelling.
const QVector<S::TipoHistorico> &S::TiposHistoricoStep307()
{
    const QString diretoria = QStringLiteral("Diretoria"), funcao = QStringLiteral("Função");
    static const QVector<TipoHistorico> rows{
        {QStringLiteral("Início em diretoria"), diretoria, funcao, QStringLiteral("DR"), QStringLiteral("FN")},
        {QStringLiteral("Saída de diretoria"), diretoria, funcao, QStringLiteral("DR"), QStringLiteral("FN")},
    };
    return rows;
}

// A visit has one complement, its reason, so the second label is empty and its code is IX.
const QVector<S::TipoHistorico> &S::TiposHistoricoStep3071()
{
    static const QVector<TipoHistorico> rows{
        {QStringLiteral("Visitação"), QStringLiteral("Motivo"), QString(), QStringLiteral("TL"), QStringLiteral("IX")},
    };
    return rows;
}

// The rows show each possible number of complements: one for the appeal, two for the phone call
// and the evangelistic event, none for the letter. With no complement both labels are empty and
// both codes are IX, rather than the codes being left empty too.
const QVector<S::TipoHistorico> &S::TiposHistoricoStep3072()
{
    static const QVector<TipoHistorico> rows{
        {QStringLiteral("Conversão através de apelo"), QStringLiteral("Pastor"), QString(), QStringLiteral("PF"),
         QStringLiteral("IX")},
        {QStringLiteral("Ligação após conversão"), QStringLiteral("Quem ligou?"), QStringLiteral("Resultado"),
         QStringLiteral("PF"), QStringLiteral("TL")},
        {QStringLiteral("Envio de carta após conversão"), QString(), QString(), QStringLiteral("IX"), QStringLiteral("IX")},
        {QStringLiteral("Conversão através de evento evangelístico"), QStringLiteral("Quem foi usado?"),
         QStringLiteral("Próximo passo"), QStringLiteral("PF"), QStringLiteral("TL")},
    };
    return rows;
}

// Held in one place because HistoricoDosTiposEquipe uses it as the first of the exit names of team
// type U. It is returned by value, built anew on each call.
QString S::SaidaDeTreinamento()
{
    return QStringLiteral("Saída de turma de escola bíblica/treinamento");
}

// For each one-letter team type, the history names for joining, starting an activity, leaving and
// ending an activity, in that order. Type C, for example, gives "Início em célula", "Início de
// atividade em célula", "Saída de célula" and "Fim de atividade em célula". Swapping two fields
// would still compile, as the four have the same type. Type N breaks the wording pattern: its
// activity starts with "Posse como ministro".
const QVector<S::HistoricoDoTipoEquipe> &S::HistoricoDosTiposEquipe()
{
    // Each field is a list because the exit of type U can go by three names. This wraps the usual
    // single name, so that the table stays readable.
    auto one = [](const char16_t *name) { return QStringList{QString::fromUtf16(name)}; };
    // A class records a student's exit under the type that step 20 seeds as
    // "Saída de turma de escola bíblica" and step 305 renames for the Bible
    // school setting; the old program looked it up under a name no row had.
    static const QVector<HistoricoDoTipoEquipe> rows{
        {QStringLiteral("A"), one(u"Início em classe"), one(u"Início de atividade em classe"), one(u"Saída de classe"),
         one(u"Fim de atividade em classe")},
        {QStringLiteral("C"), one(u"Início em célula"), one(u"Início de atividade em célula"), one(u"Saída de célula"),
         one(u"Fim de atividade em célula")},
        {QStringLiteral("D"), one(u"Início em grupo de dança"), one(u"Início de atividade em grupo de dança"),
         one(u"Saída de grupo de dança"), one(u"Fim de atividade em grupo de dança")},
        {QStringLiteral("E"), one(u"Início em sociedade interna"), one(u"Início de atividade em sociedade interna"),
         one(u"Saída de sociedade interna"), one(u"Fim de atividade em sociedade interna")},
        {QStringLiteral("G"), one(u"Início em escola"), one(u"Início de atividade em escola"), one(u"Saída de escola"),
         one(u"Fim de atividade em escola")},
        {QStringLiteral("I"), one(u"Início em equipe de projeção de imagem"),
         one(u"Início de atividade em equipe de proj. de imagem"), one(u"Saída de equipe de projeção de imagem"),
         one(u"Fim de atividade em equipe de projeção de imagem")},
        {QStringLiteral("J"), one(u"Início em projeto"), one(u"Início de atividade em projeto"), one(u"Saída de projeto"),
         one(u"Fim de atividade em projeto")},
        {QStringLiteral("L"), one(u"Início em coro"), one(u"Início de atividade em côro"), one(u"Saída de coro"),
         one(u"Fim de atividade em coro")},
        {QStringLiteral("M"), one(u"Início em grupo musical"), one(u"Início de atividade em grupo musical"),
         one(u"Saída de grupo musical"), one(u"Fim de atividade em grupo musical")},
        {QStringLiteral("N"), one(u"Início em ministério"), one(u"Posse como ministro"), one(u"Saída de ministério"),
         one(u"Fim de atividade em ministério")},
        {QStringLiteral("P"), one(u"Início em grupo de professores"), one(u"Início de atividade em grupo de professores"),
         one(u"Saída de grupo de professores"), one(u"Fim de atividade em grupo de professores")},
        {QStringLiteral("R"), one(u"Início em departamento"), one(u"Início de atividade em departamento"),
         one(u"Saída de departamento"), one(u"Fim de atividade em departamento")},
        {QStringLiteral("S"), one(u"Início em equipe de operação de som"),
         one(u"Início de atividade em equipe de operação de som"), one(u"Saída de equipe de operação de som"),
         one(u"Fim de atividade em equipe de operação de som")},
        {QStringLiteral("T"), one(u"Início em grupo de teatro"), one(u"Início de atividade em grupo de teatro"),
         one(u"Saída de grupo de teatro"), one(u"Fim de atividade em grupo de teatro")},
        {QStringLiteral("U"), one(u"Matrícula em turma de escola bíblica"),
         one(u"Início de atividade em turma de escola bíblica"),
         {SaidaDeTreinamento(), QStringLiteral("Saída de turma de escola bíblica"),
          QStringLiteral("Saída de turma de escola dominical")},
         one(u"Fim de atividade em turma de escola bíblica")},
    };
    return rows;
}

// The board has its row apart from the fifteen of HistoricoDosTiposEquipe, so code that needs the
// names of every team type has to read both tables.
const QVector<S::HistoricoDoTipoEquipe> &S::HistoricoDoTipoEquipeW()
{
    // TiposHistoricoStep307 has one type for the start and one for the exit, so each serves twice:
    // joining and starting an activity both give "Início em diretoria", leaving and ending an
    // activity both give "Saída de diretoria".
    const QStringList inicio{QStringLiteral("Início em diretoria")};
    const QStringList saida{QStringLiteral("Saída de diretoria")};
    static const QVector<HistoricoDoTipoEquipe> rows{{QStringLiteral("W"), inicio, inicio, saida, saida}};
    return rows;
}

// The letter G is the one under which HistoricoDosTiposEquipe lists the names for a school, such
// as "Início em escola". Changing it here would cut the team type off from them.
const QVector<S::CodigoNome> &S::TiposEquipeStep30()
{
    static const QVector<CodigoNome> rows{{QStringLiteral("G"), QStringLiteral("Escola")}};
    return rows;
}

// None of these five letters has a row in HistoricoDosTiposEquipe or HistoricoDoTipoEquipeW, so a
// search there for X, K, H, Y or V finds no history names.
const QVector<S::CodigoNome> &S::TiposEquipeStep305()
{
    static const QVector<CodigoNome> rows{
        {QStringLiteral("X"), QStringLiteral("Distrito")},         {QStringLiteral("K"), QStringLiteral("Coordenadoria")},
        {QStringLiteral("H"), QStringLiteral("Área")},             {QStringLiteral("Y"), QStringLiteral("Superintendência")},
        {QStringLiteral("V"), QStringLiteral("Supervisão")},
    };
    return rows;
}

// W has its history names in HistoricoDoTipoEquipeW, while Z has none in these tables. Counting
// the letters of those tables and of the other team type lists, only B, F, O and Q remain free for
// a new type.
const QVector<S::CodigoNome> &S::TiposEquipeStep307()
{
    static const QVector<CodigoNome> rows{
        {QStringLiteral("Z"), QStringLiteral("Propósito")},
        {QStringLiteral("W"), QStringLiteral("Diretoria")},
    };
    return rows;
}

// The codes are numbers held as text, with gaps (1, 3, 4, 7 and so on). TiposTarefa refers to
// them, so they must not be renumbered to close the gaps.
const QVector<S::CodigoNome> &S::GruposTarefa()
{
    static const QVector<CodigoNome> rows{
        {QStringLiteral("1"), QStringLiteral("Alimentação")},   {QStringLiteral("3"), QStringLiteral("Marketing")},
        {QStringLiteral("4"), QStringLiteral("Música")},        {QStringLiteral("7"), QStringLiteral("Recusrsos Materiais")},
        {QStringLiteral("8"), QStringLiteral("Programação")},   {QStringLiteral("10"), QStringLiteral("Culto")},
        {QStringLiteral("14"), QStringLiteral("Infraestrutura")},
        {QStringLiteral("49"), QStringLiteral("Distribuição de Material ")},
        {QStringLiteral("50"), QStringLiteral("Inscrições")},   {QStringLiteral("51"), QStringLiteral("Ensino")},
    };
    return rows;
}

// The last number is the task's group, a code of GruposTarefa: task 13, "Definição da equipe da
// cantina", has 1 and belongs to "Alimentação", and task 14 has 49, "Distribuição de Material". A
// new task needs a group that exists there. The group is an integer here and text there, so
// comparing the two takes a conversion.
const QVector<S::TipoTarefa> &S::TiposTarefa()
{
    static const QVector<TipoTarefa> rows{
        {8, QStringLiteral("Contato com grupos musicais"), 4},
        {12, QStringLiteral("Envio de e-mails para os participantes em potencial"), 3},
        {13, QStringLiteral("Definição da equipe da cantina"), 1},
        {14, QStringLiteral("Montar livro do mensageiro"), 49},
        {15, QStringLiteral("Criar site para inscrições via Web"), 50},
        {16, QStringLiteral("Definir preletores"), 51},
        {17, QStringLiteral("Definir programação"), 8},
    };
    return rows;
}

// The codes run from 1 to 9 as text. Entry 5 is a percentage and the others are counts, so the
// values of different entries cannot be added up or compared as if they had one unit.
const QVector<S::CodigoNome> &S::TiposNumericos()
{
    static const QVector<CodigoNome> rows{
        {QStringLiteral("1"), QStringLiteral("Nº de congregações")},
        {QStringLiteral("2"), QStringLiteral("Nº de pastores")},
        {QStringLiteral("3"), QStringLiteral("Nº de bachareis que aspiram o Min Pastoral")},
        {QStringLiteral("4"), QStringLiteral("Nº de funcionários")},
        {QStringLiteral("5"), QStringLiteral("% aproximado de dizimistas")},
        {QStringLiteral("6"), QStringLiteral("Nº de membros")},
        {QStringLiteral("7"), QStringLiteral("Nº de pontos de pregação")},
        {QStringLiteral("8"), QStringLiteral("Nº de jornais que recebe")},
        {QStringLiteral("9"), QStringLiteral("Nº de revistas que recebe")},
    };
    return rows;
}

// The codes skip 3 and 4, so a row's position in the list is not its code: the third row has code
// 5.
const QVector<S::CodigoNome> &S::JustificativasFalta()
{
    static const QVector<CodigoNome> rows{
        {QStringLiteral("1"), QStringLiteral("Viagem à trabalho")},
        {QStringLiteral("2"), QStringLiteral("Férias")},
        {QStringLiteral("5"), QStringLiteral("Não justificou")},
        {QStringLiteral("6"), QStringLiteral("Doença")},
    };
    return rows;
}

// Each entry is one group given as a list of names. Just the kitchen group has two, "Utensílios de
// Cozinha" and "Utilidades Domésticas". Flattening the table would turn that one group into two,
// so a loop has to treat the inner list as a unit.
const QVector<QStringList> &S::GruposRecursoStep305()
{
    static const QVector<QStringList> rows{
        {QStringLiteral("Eletrodomésticos")},
        {QStringLiteral("Acessórios de Inst. Musicais")},
        {QStringLiteral("Instrumentos Musicais")},
        {QStringLiteral("Objetos de Decoração")},
        {QStringLiteral("Veículos")},
        {QStringLiteral("Equipamentos de Comunicação")},
        {QStringLiteral("Equipamentos de Som")},
        {QStringLiteral("Brinquedos")},
        {QStringLiteral("CDs")},
        {QStringLiteral("DVDs")},
        {QStringLiteral("Vídeos")},
        {QStringLiteral("Cine e Foto")},
        {QStringLiteral("Ferramentas")},
        {QStringLiteral("Utensílios de Cozinha"), QStringLiteral("Utilidades Domésticas")},
        {QStringLiteral("Imóveis")},
        {QStringLiteral("Equipamentos de Iluminação")},
        {QStringLiteral("Equipamentos de Gravação/Edição de Vídeo")},
    };
    return rows;
}

// Bare names without codes. Some are the beginning of others, such as "Clarinete" and "Clarinete
// Baixo", so a name has to be compared whole: a match on its start would take one instrument for
// another.
const QStringList &S::InstrumentosMusicais()
{
    // The order is only roughly alphabetical, with "Harpa" before "Guitarra", so a binary search
    // on this list would miss names.
    static const QStringList names{
        QStringLiteral("Agogô"), QStringLiteral("Baixolão"), QStringLiteral("Bandolin"), QStringLiteral("Banjo"),
        QStringLiteral("Bateria"), QStringLiteral("Berimbau"), QStringLiteral("Bongô"), QStringLiteral("Bumbo"),
        QStringLiteral("Carrilhão"), QStringLiteral("Carron"), QStringLiteral("Cavaquinho"), QStringLiteral("Chocalho"),
        QStringLiteral("Clarinete"), QStringLiteral("Clarinete Baixo"), QStringLiteral("Clarinete Soprano"),
        QStringLiteral("Contrabaixo"), QStringLiteral("Contrabaixo 4 Cordas"), QStringLiteral("Contrabaixo 5 Cordas"),
        QStringLiteral("Contrabaixo 6 Cordas"), QStringLiteral("Contra-tempo (Hihat)"), QStringLiteral("Fagote"),
        QStringLiteral("Flauta"), QStringLiteral("Flauta Doce"), QStringLiteral("Flauta Transversa"),
        QStringLiteral("Flugel Horn"), QStringLiteral("Gaita"), QStringLiteral("Harpa"), QStringLiteral("Guitarra"),
        QStringLiteral("Maracas"), QStringLiteral("Moringas"), QStringLiteral("Oboé"), QStringLiteral("Órgão"),
        QStringLiteral("Pandeiro"), QStringLiteral("Piano"), QStringLiteral("Piano de Armário"),
        QStringLiteral("Piano de Cauda"), QStringLiteral("Piano Digital"), QStringLiteral("Saxofone"),
        QStringLiteral("Saxofone Alto"), QStringLiteral("Saxofone Baixo"), QStringLiteral("Saxofone Barítono"),
        QStringLiteral("Saxofone Tenor"), QStringLiteral("Teclado"), QStringLiteral("Tímpanos"),
        QStringLiteral("Triângulo"), QStringLiteral("Trombone"), QStringLiteral("Trombone Alto"),
        QStringLiteral("Trombone de Pisto Tenor"), QStringLiteral("Trombone de Vara Baixo"),
        QStringLiteral("Trombone de Vara Soprano"), QStringLiteral("Trombone de Vara Tenor"),
        QStringLiteral("Trombonino"), QStringLiteral("Trumpete"), QStringLiteral("Trumpete Alto"),
        QStringLiteral("Trumpete Soprano"), QStringLiteral("Tuba"), QStringLiteral("Viola"), QStringLiteral("Violão"),
        QStringLiteral("Violão Aço Acústico"), QStringLiteral("Violão Aço Elétrico"),
        QStringLiteral("Violão Nylon Acústico"), QStringLiteral("Violão Nylon Elétrico"), QStringLiteral("Violino"),
        QStringLiteral("Violoncelo"), QStringLiteral("Zabumba"),
    };
    return names;
}

// No name here is also in InstrumentosMusicais, so the two lists can be joined without duplicates.
// The cymbals are on this side, but "Contra-tempo (Hihat)" is among the instruments.
const QStringList &S::AcessoriosMusicais()
{
    static const QStringList names{
        QStringLiteral("Prato China"), QStringLiteral("Prato de Ataque (Crash)"),
        QStringLiteral("Prato de Condução (Ride )"), QStringLiteral("Prato Splash"),
        QStringLiteral("Afinador Eletrônico"), QStringLiteral("Banco de Bateria"), QStringLiteral("Banco de Piano"),
        QStringLiteral("Case de Baixo"), QStringLiteral("Case de Guitarra"), QStringLiteral("Case de Teclado"),
        QStringLiteral("Correia para Guitarra/Baixo/Violão"), QStringLiteral("Multiefeito"),
        QStringLiteral("Pedal de Bumbo"), QStringLiteral("Pedal de Chorus"), QStringLiteral("Pedal de Delay"),
        QStringLiteral("Pedal de Distorção"), QStringLiteral("Pedal de Flanger"), QStringLiteral("Pedal de Overdrive"),
        QStringLiteral("Pedal de Reverb"), QStringLiteral("Pedal de Sustain"), QStringLiteral("Pedal de Volume"),
        QStringLiteral("Pedal Equalizador"), QStringLiteral("Pedal Oitavador"), QStringLiteral("Pedaleira"),
    };
    return names;
}

// Names only, and none of them is repeated in FormasPagtoStep308, so the two lists add to each
// other and neither replaces the other.
const QStringList &S::FormasPagtoStep3072()
{
    static const QStringList names{QStringLiteral("Transferência"), QStringLiteral("Dep.em Dinheiro"),
                                   QStringLiteral("Dep.em Cheque"), QStringLiteral("DOC"), QStringLiteral("TED")};
    return names;
}

// "Dinheiro+Cheque(s)" is one form of payment for a mixed amount. The plus sign is part of the
// name and does not separate two entries.
const QStringList &S::FormasPagtoStep308()
{
    static const QStringList names{QStringLiteral("Dinheiro+Cheque(s)"), QStringLiteral("Crédito em Conta")};
    return names;
}

// A row holds a number from 1 to 4, the title, a description for the reader and a name that begins
// with BI_. That name differs in each row and, unlike the title and description, is an identifier,
// so it should not be translated or reworded with them.
const QVector<S::Cenario> &S::Cenarios()
{
    // The long descriptions are adjacent literals that the compiler joins without adding anything.
    // The space at the end of each piece is therefore needed: without it, "contas, " and "caixa"
    // would run together.
    static const QVector<Cenario> rows{
        {1, QStringLiteral("Movimentação Financeira"),
         QStringLiteral("Analisa as entradas e saídas de dinheiro por centro de custo, conta do plano de contas, "
                        "caixa ou conta bancária e mês, com o histórico e a origem de cada movimento."),
         QStringLiteral("BI_Movimento")},
        {2, QStringLiteral("Execução Orçamentária"),
         QStringLiteral("Compara, mês a mês, o valor planejado no orçamento com o valor realizado em cada centro de "
                        "custo e conta do plano de contas, separando entradas e saídas."),
         QStringLiteral("BI_PlanXReal")},
        {3, QStringLiteral("Administração de Centros de Custo"),
         QStringLiteral("Mostra o que cada centro de custo recebeu e gastou, por conta do plano de contas e mês, "
                        "para acompanhar a administração de equipes e projetos."),
         QStringLiteral("BI_CentrosDeCusto")},
        {4, QStringLiteral("Controle de Contribuições"),
         QStringLiteral("Acompanha as contribuições por tipo de contribuição, centro de custo, forma de pagamento, "
                        "vínculo e faixa etária do contribuinte, com as datas do crédito e da contribuição."),
         QStringLiteral("BI_Contribuicoes")},
    };
    return rows;
}
