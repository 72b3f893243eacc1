/*
 * Opens ten dialogs, one per data row, and compares two sizes of each with a limit of 1024 by 768.
 * A row holds a factory and not a dialog, because the dialogs need the database and modules of a
 * Banco that the test body builds anew for its row. The body hands the Banco to the factory, shows
 * the dialog it gets back, and measures the outer window once it is on screen, then the least size
 * the layout asks for.
 */
#include "support/PessoasFixture.h"

#include "people/FaixasEtarias.h"
#include "people/TiposMovimento.h"
#include "people/dtmFuncoes.h"
#include "people/dtmParticipantes.h"
#include "people/formCopiaEndereco.h"
#include "people/formEscolheFuncoes.h"
#include "people/formEscolhePessoa.h"
#include "people/formEscolheQualificacao.h"
#include "people/formEscolheVinculo.h"
#include "people/formFaixasEtarias.h"
#include "people/formFiltraFuncoes.h"
#include "people/formIncluiFuncao.h"
#include "people/formTiposMovimento.h"
#include "people/formTrataFoto.h"

#include <QDialog>
#include <QTest>

#include <functional>
#include <memory>

// Every dialog of the people's pages fits the smallest screen the program
// runs on (1024 × 768), as it opens and at the least size its contents need.
class tst_TamanhoDosDialogos : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheSmallestScreen_data();
    void fitsTheSmallestScreen();
};

namespace {

constexpr QSize kTela(1024, 768);

// The database and the modules the dialogs work on, which live as long as it does.
struct Tabelas : PessoasFixture
{
    // Creating the tables in a base of Banco puts them in the database before the members of Banco
    // are built, since base constructors run first.
    Tabelas() { ReferenceTables::Create(db(), {"Funcoes", "TiposFuncao", "TiposMovimento", "FaixasEtarias"}); }
};

struct Banco : Tabelas
{
    TdmFuncoes funcoes{sessao()};
    TdmParticipantes participantes{sessao(), settings};
    TiposMovimento tipos{db(), messages()};
    FaixasEtarias faixas{db(), messages()};
};

using Cria = std::function<std::unique_ptr<QDialog>(Banco &)>;

} // namespace

// The test table carries the factory in a QVariant, so the type has to be registered, and the
// macro has to stand outside the namespace.
Q_DECLARE_METATYPE(Cria)

void tst_TamanhoDosDialogos::fitsTheSmallestScreen_data()
{
    QTest::addColumn<Cria>("cria");
    // Takes a lambda that returns a bare new dialog and puts the result in a unique_ptr to
    // QDialog, so that four dialog types can share one column.
    const auto comFuncoes = [](auto fabrica) {
        return Cria([fabrica](Banco &b) { return std::unique_ptr<QDialog>(fabrica(b.funcoes)); });
    };
    QTest::newRow("item chooser") << comFuncoes([](TdmFuncoes &f) { return new TfrmEscolheFuncoes(f); });
    QTest::newRow("qualification") << comFuncoes([](TdmFuncoes &f) { return new TfrmEscolheQualificacao(f); });
    QTest::newRow("kind filter") << comFuncoes([](TdmFuncoes &f) { return new TfrmFiltraFuncoes(f); });
    QTest::newRow("new qualification") << comFuncoes([](TdmFuncoes &f) { return new TfrmIncluiFuncao(f); });
    QTest::newRow("bond chooser") << Cria([](Banco &b) { return std::make_unique<TfrmEscolheVinculo>(b.settings); });
    QTest::newRow("person chooser") << Cria([](Banco &b) { return std::make_unique<TfrmEscolhePessoa>(b.db()); });
    QTest::newRow("address copy") << Cria([](Banco &b) { return std::make_unique<TfrmCopiaEndereco>(b.participantes); });
    QTest::newRow("movement types") << Cria([](Banco &b) {
        return std::make_unique<TfrmTiposMovimento>(b.tipos, b.messages(), b.settings);
    });
    QTest::newRow("age bands") << Cria([](Banco &b) {
        return std::make_unique<TfrmFaixasEtarias>(b.faixas, b.messages(), QStringLiteral("QUORVELLE"));
    });
    QTest::newRow("photo framing") << Cria([](Banco &b) {
        TfrmTrataFoto::Contexto contexto;
        contexto.messages = &b.messages();
        return std::make_unique<TfrmTrataFoto>(contexto);
    });
}

void tst_TamanhoDosDialogos::fitsTheSmallestScreen()
{
    QFETCH(Cria, cria);
    // Declared before the dialog, so that the dialog is destroyed first, while the modules it was
    // given still exist.
    Banco b;
    std::unique_ptr<QDialog> dialogo = cria(b);
    dialogo->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialogo.get()));
    const QSize aberto = dialogo->frameGeometry().size();
    const QSize minimo = dialogo->minimumSizeHint();
    // Width and height are held to their limits separately: a window of 1030 by 600 fails although
    // its area is smaller than the screen's, and the message then reads 1030 × 600.
    QVERIFY2(aberto.width() <= kTela.width() && aberto.height() <= kTela.height(),
             qPrintable(QStringLiteral("%1 × %2").arg(aberto.width()).arg(aberto.height())));
    QVERIFY2(minimo.width() <= kTela.width() && minimo.height() <= kTela.height(),
             qPrintable(QStringLiteral("%1 × %2").arg(minimo.width()).arg(minimo.height())));
    dialogo->hide();
}

QTEST_MAIN(tst_TamanhoDosDialogos)
#include "tst_TamanhoDosDialogos.moc"
