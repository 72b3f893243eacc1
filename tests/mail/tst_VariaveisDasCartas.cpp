#include "support/MensagensFixture.h"

#include "core/db/JetRecordset.h"
#include "mail/ValoresDaMensagem.h"
#include "mail/VariaveisDoGerenciador.h"

#include <QTest>

// The variables as the letters read them: the rows of one statement of the
// letters' people (a man, his wife and an organisation), each row its own
// person with its gendered words and bond, a list without its marker, the
// composer's event, and the missing values listed by person.
class TstVariaveisDasCartas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void valoresPorLinha_data();
    void valoresPorLinha();
    void verificacao();

private:
    std::unique_ptr<MensagensFixture> m_f;
    ValoresDaMensagem m_valores;
    QString m_perguntado;
    std::unique_ptr<VariaveisDoGerenciador> m_variaveis;
    JetRecordset m_pessoas;
};

void TstVariaveisDasCartas::initTestCase()
{
    m_f = std::make_unique<MensagensFixture>();
    m_valores.codEvento = 10;
    m_valores.nomeDoEvento = QStringLiteral("Culto de Páscoa");
    m_variaveis = std::make_unique<VariaveisDoGerenciador>(VariaveisDoGerenciador::Contexto{
        m_f->db(), m_f->settings, m_f->messages(), m_f->relogio,
        [this]() -> const ValoresDaMensagem & { return m_valores; },
        [this](const QString &texto) { m_perguntado = texto; }});
    m_pessoas = m_f->db().Query(m_variaveis->ConsultaDePessoas()
                                + QStringLiteral("WHERE P.Codigo IN (1, 2, 3) ORDER BY P.Codigo DESC"));
    QCOMPARE(m_pessoas.RecordCount(), 3);
}

void TstVariaveisDasCartas::valoresPorLinha_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<QString>("variavel");
    QTest::addColumn<QString>("esperado");
    // Rows by code from the largest: the organisation, the woman, the man.
    QTest::newRow("nome da organização") << 0 << "<NomePes>" << "Igreja Irmã do Centro";
    QTest::newRow("organização sem gênero, mesmo com sexo gravado") << 0 << "<EleElaMinPes>" << "";
    QTest::newRow("vínculo da organização") << 0 << "<VincPes>" << "Igreja";
    QTest::newRow("ela") << 1 << "<EleElaMinPes>" << "ela";
    QTest::newRow("vínculo dela") << 1 << "<VincPes>" << "Congregado";
    QTest::newRow("ele") << 2 << "<EleElaMinPes>" << "ele";
    QTest::newRow("nome dele") << 2 << "<NomePes>" << "João da Silva";
    QTest::newRow("lista sem o marcador") << 2 << "<ObsPes>" << "Líder do louvor";
    QTest::newRow("memo longo cortado") << 2 << "<CaracFisicasPes>" << QString(200, u'x');
    QTest::newRow("caminho da foto") << 2 << "<FotoPes>" << "/fotos/joao.jpg";
    QTest::newRow("evento do compositor") << 1 << "<NomeDoEvento>" << "Culto de Páscoa";
}

void TstVariaveisDasCartas::valoresPorLinha()
{
    QFETCH(int, linha);
    QFETCH(QString, variavel);
    QFETCH(QString, esperado);
    QVERIFY(m_variaveis->EmUso(QStringLiteral("Caro ") + variavel).contains(variavel));
    m_variaveis->SetPessoa(m_pessoas, linha);
    QCOMPARE(m_variaveis->Valor(variavel), esperado);
}

// The check lists each missing value once per person, under its header;
// the questions go to the composer with the template's text.
void TstVariaveisDasCartas::verificacao()
{
    QStringList faltantes = m_variaveis->CabecalhoDeFaltantes();
    m_variaveis->SetVerificacao(true, &faltantes);
    for (int linha : {1, 1, 2}) {
        m_variaveis->SetPessoa(m_pessoas, linha);
        m_variaveis->Valor(QStringLiteral("<CPFPes>"));
    }
    m_variaveis->SetVerificacao(false, nullptr);
    m_variaveis->SetPessoa(m_pessoas, 1);
    m_variaveis->Valor(QStringLiteral("<CPFPes>"));
    QCOMPARE(faltantes, m_variaveis->CabecalhoDeFaltantes()
                            << QStringLiteral("     - <CPFPes> não encontrada em \"Maria Souza\""));
    m_variaveis->PerguntaValores(QStringLiteral("<DataDoEvento>"));
    QCOMPARE(m_perguntado, QStringLiteral("<DataDoEvento>"));
}

QTEST_MAIN(TstVariaveisDasCartas)
#include "tst_VariaveisDasCartas.moc"
