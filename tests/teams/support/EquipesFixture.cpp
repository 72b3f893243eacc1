/*
 * Builds a test database for teams: the constructor creates the tables and inserts a root team,
 * and the add methods then insert rows with bound values. Codes link the calls: the ones returned
 * by addEquipe, addPessoa and addFuncao go into addMembro, and igreja can serve as codPai for
 * teams directly under the root.
 */
#include "EquipesFixture.h"

namespace {

const QStringList kTabelas = {
    QStringLiteral("Equipes"), QStringLiteral("TiposEquipe"), QStringLiteral("EquipesXParticipantes"),
    QStringLiteral("Participantes"), QStringLiteral("Funcoes"), QStringLiteral("ArquivosXUsuarios"),
    QStringLiteral("EquipesNaMusica"), QStringLiteral("CentroDeCusto"), QStringLiteral("PreRequisitosTurma"),
    QStringLiteral("TemasEstudados"), QStringLiteral("DiasTurma"), QStringLiteral("AulasEReunioes"),
    QStringLiteral("PresencaClasse"), QStringLiteral("HistoricoMultiplicacaoCelula"),
    QStringLiteral("BibliografiasUtilizadas"), QStringLiteral("InclusoesConfirmadas"),
    QStringLiteral("LiderancaAulasEReunioes"), QStringLiteral("Historico"), QStringLiteral("Relacionamentos"),
    QStringLiteral("EntidadesXFuncoes"), QStringLiteral("Bibliografias"), QStringLiteral("JustificativasFalta"),
    QStringLiteral("ValoresChave"), QStringLiteral("Temas"), QStringLiteral("RecursosTecnicos"),
    QStringLiteral("TiposRecursoTecnico"), QStringLiteral("Movimento"), QStringLiteral("PlanoDeContas"),
};

} // namespace

// Cria has to run before addEquipe, which inserts into one of the tables listed above. The root
// row gets parent code 0.
EquipesFixture::EquipesFixture()
{
    settings.SetNomeIgreja(QStringLiteral("Igreja Central"));
    Cria(kTabelas);
    igreja = addEquipe(QStringLiteral("Igreja Central"), 0, QStringLiteral("O"));
}

int EquipesFixture::addEquipe(const QString &nome, int codPai, const QString &tipo, const QString &ativa)
{
    exec(QStringLiteral("INSERT INTO Equipes (Nome, CodEquipePai, TipoEquipe, Ativa, Externa, Virtual) "
                        "VALUES (:n, :p, :t, :a, 'N', 'N')"),
         {{QStringLiteral("n"), nome}, {QStringLiteral("p"), codPai}, {QStringLiteral("t"), tipo},
          {QStringLiteral("a"), ativa}});
    // Read straight after the insert, because another insert on this connection would replace the
    // value.
    return int(db().LastInsertCode());
}

int EquipesFixture::addPessoa(const QString &nome)
{
    // Codes are assigned here rather than by the database: the first person gets 0 + 1 = 1, the
    // third 2 + 1 = 3. This stays unique only while no row is deleted.
    const int codigo = count(QStringLiteral("SELECT Count(*) FROM Participantes")) + 1;
    exec(QStringLiteral("INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, Tel, NomeEmail) VALUES (:c, :n, 'F', 'M', 'NI', :n)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}});
    return codigo;
}

int EquipesFixture::addFuncao(const QString &nome)
{
    exec(QStringLiteral("INSERT INTO Funcoes (Nome) VALUES (:n)"), {{QStringLiteral("n"), nome}});
    return int(db().LastInsertCode());
}

// Without codFuncao the bound value is a null QVariant, so the member has no function.
void EquipesFixture::addMembro(int codEquipe, int codPessoa, const QVariant &codFuncao)
{
    exec(QStringLiteral("INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) VALUES (:e, :p, :f)"),
         {{QStringLiteral("e"), codEquipe}, {QStringLiteral("p"), codPessoa}, {QStringLiteral("f"), codFuncao}});
}
