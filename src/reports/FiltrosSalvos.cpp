/*
 * Keeps the state of the filter controls in an INI file and puts it back. A list of entries is
 * built from the controls, each tying a section and key to functions that read and set one
 * control; saving and restoring both walk that list, so names and formats agree. Its order matters
 * when restoring, because earlier entries set the visibility, ticks and lookup list that later
 * ones depend on. The functions hold plain pointers to the controls, so a list is used at once and
 * not kept.
 */
#include "reports/FiltrosSalvos.h"

#include "core/helpers/AtomicFileWriter.h"
#include "core/settings/IniFile.h"
#include "reports/framParametro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// One kept value: where it goes in the file, how it is read from its control
// and put back. An entry without a key only acts while choices are restored.
struct Entrada
{
    // Entries are filled by position in this order; those giving four values keep the last two
    // conditions as always true.
    QString secao;
    QString chave;
    std::function<QString()> le;
    std::function<void(const QString &)> poe;
    std::function<bool()> escreve = [] { return true; }; // written only while true
    std::function<bool()> restaura = [] { return true; }; // read back only while true
};

const QString kCaixas = QStringLiteral("CheckBoxes");
const QString kRadios = QStringLiteral("RadioButtons");
const QString kCombos = QStringLiteral("ComboBoxes");
const QString kEdits = QStringLiteral("Edits");
const QString kNumeros = QStringLiteral("JvSpinEdits");
const QString kListas = QStringLiteral("DBLookupComboBoxs");
const QString kDatas = QStringLiteral("DataTimePickers");

QString booleano(bool v)
{
    return v ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

class Entradas
{
public:
    QList<Entrada> lista;

    void marca(const QString &secao, const QString &chave, QAbstractButton *b)
    {
        // The present state is the fallback, so unreadable text leaves the button as it is.
        lista.append({secao, chave, [b] { return booleano(b->isChecked()); },
                      [b](const QString &v) { b->setChecked(FiltrosSalvos::LeBooleano(v, b->isChecked())); }});
    }

    void habilitada(const QString &chave, QWidget *w)
    {
        // Radio buttons passed here are also kept under CheckBoxes, so moving them to their own
        // section would lose the choices already saved.
        lista.append({kCaixas, chave, [w] { return booleano(w->isEnabled()); },
                      [w](const QString &v) { w->setEnabled(FiltrosSalvos::LeBooleano(v, w->isEnabled())); }});
    }

    // The direct children of a group box, by their kind.
    void filhos(QWidget *grupo)
    {
        for (QWidget *w : grupo->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            const QString nome = w->objectName();
            // A control without a name has no key to be kept under. Nested group boxes are
            // skipped, and their contents with them, as only direct children are searched.
            if (nome.isEmpty() || qobject_cast<QGroupBox *>(w))
                continue;
            if (auto *c = qobject_cast<QCheckBox *>(w))
                marca(kCaixas, nome, c);
            else if (auto *r = qobject_cast<QRadioButton *>(w))
                marca(kRadios, nome, r);
            else if (auto *cb = qobject_cast<QComboBox *>(w))
                combo(nome, cb);
            else if (auto *e = qobject_cast<QLineEdit *>(w))
                lista.append({kEdits, nome, [e] { return e->text(); }, [e](const QString &v) { e->setText(v); }});
            else if (auto *n = qobject_cast<QSpinBox *>(w))
                lista.append({kNumeros, nome, [n] { return QString::number(n->value()); },
                              [n](const QString &v) { n->setValue(v.toInt()); }});
        }
    }

    // A free-text combo keeps its text; a lookup keyed by its text keeps the
    // chosen key, written only when one is chosen and read back only into a list.
    void combo(const QString &nome, QComboBox *cb)
    {
        // The first item decides the kind: a lookup has data equal to its text. An empty combo has
        // no valid data and is treated as plain text, so a lookup must be filled before this runs
        // to get the same section on saving and restoring.
        if (cb->isEditable() || !cb->itemData(0).isValid() || cb->itemData(0).toString() != cb->itemText(0)) {
            lista.append({kCombos, nome, [cb] { return cb->currentText(); },
                          [cb](const QString &v) {
                              // A text no longer in the list gives index -1, which clears the
                              // selection.
                              if (cb->isEditable())
                                  cb->setEditText(v);
                              else
                                  cb->setCurrentIndex(cb->findText(v));
                          }});
            return;
        }
        lista.append({kListas, nome, [cb] { return cb->currentData().toString(); },
                      [cb](const QString &v) { cb->setCurrentIndex(cb->findData(v)); },
                      [cb] { return cb->currentIndex() >= 0; }, [cb] { return cb->count() > 0; }});
    }

    void frame(TfraParametro *f)
    {
        const QString nome = f->objectName();
        lista.append({kCaixas, nome + QStringLiteral("ChkFiltro"), [f] { return booleano(f->Filtra()); },
                      [f](const QString &v) {
                          // The flag is up only while the filter box is set, and is down again
                          // before the key is restored.
                          f->SetCarregando(true);
                          f->SetFiltra(FiltrosSalvos::LeBooleano(v, f->Filtra()));
                          f->SetCarregando(false);
                      }});
        // The key is restored whether or not the frame filters. With no key chosen nothing is
        // written, and a key saved earlier stays in the file.
        lista.append({kListas, nome + QStringLiteral("DblcParametro"), [f] { return f->Chave().toString(); },
                      [f](const QString &v) {
                          // Other keys are whole numbers, and text that is not a number becomes 0.
                          if (f->ChaveDeTexto())
                              f->SetChave(v);
                          else
                              f->SetChave(v.toInt());
                      },
                      [f] { return f->TemChave(); }});
    }

    void data(const QString &chave, QDateEdit *d)
    {
        lista.append({kDatas, chave, [d] { return FiltrosSalvos::TextoDaData(d->dateTime()); },
                      [d](const QString &v) { d->setDateTime(FiltrosSalvos::LeData(v, d->dateTime())); }});
    }
};

// The list is built afresh for each save or restore. The flag salvando only leaves out the step
// that loads the church list, which is an action and has no value to save.
QList<Entrada> entradas(const FiltrosSalvos::Alvo &a, bool salvando)
{
    Entradas e;
    // isHidden tells the box's own state, whereas isVisible would also be false while its window
    // is not shown.
    for (QCheckBox *c : a.opcoesDeEquipe)
        e.lista.append({kCaixas, c->objectName() + QStringLiteral("(Visible)"), [c] { return booleano(!c->isHidden()); },
                        [c](const QString &v) { c->setVisible(FiltrosSalvos::LeBooleano(v, !c->isHidden())); }});
    // A separate loop, so that the visibility of all these boxes is restored before their ticks.
    for (QCheckBox *c : a.opcoesDeEquipe) {
        e.marca(kCaixas, c->objectName() + QStringLiteral("(Checked)"), c);
        // Asked when the entry is reached, not when it is built: a tick goes back only into a box
        // that is visible by then.
        e.lista.last().escreve = e.lista.last().restaura = [c] { return !c->isHidden(); };
    }
    // The panel's controls come first, and only when it stands directly on the sheet.
    if (a.painel && a.painel->parentWidget() == a.folha)
        e.filhos(a.painel);
    if (a.folha)
        for (QWidget *w : a.folha->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // Already handled above, or not on the sheet; without this its controls would be
            // entered twice.
            if (w == a.painel)
                continue;
            if (auto *f = qobject_cast<TfraParametro *>(w))
                e.frame(f);
            else if (qobject_cast<QGroupBox *>(w))
                e.filhos(w);
        }
    for (QRadioButton *r : a.nome)
        e.habilitada(r->objectName() + QStringLiteral("_Enabled"), r);
    for (QCheckBox *c : a.congregacao)
        e.habilitada(c->objectName() + QStringLiteral("_Enabled"), c);
    for (QRadioButton *r : a.nome)
        e.marca(kRadios, r->objectName() + QStringLiteral("_Checked"), r);
    for (QCheckBox *c : a.congregacao)
        e.marca(kCaixas, c->objectName() + QStringLiteral("_Checked"), c);
    if (QComboBox *igreja = a.igreja) {
        // The restored boxes choose the lookup's list before its value is set.
        if (!salvando && a.listaIgrejas && a.congregacao.size() >= 3)
            e.lista.append({QString(), QString(), {}, [a](const QString &) {
                                // The second box calls for the list with true and the third with
                                // false. The second wins if both are ticked, and with neither the
                                // present list stays.
                                if (a.congregacao.at(1)->isChecked())
                                    a.listaIgrejas(true);
                                else if (a.congregacao.at(2)->isChecked())
                                    a.listaIgrejas(false);
                            }});
        // No selection is saved as -9999. On restoring, a code the list does not hold gives index
        // -1 and clears the choice.
        e.lista.append({kListas, QStringLiteral("dblcIgrejaCongrega"),
                        [igreja] { return QString::number(igreja->currentIndex() < 0 ? -9999 : igreja->currentData().toInt()); },
                        [igreja](const QString &v) { igreja->setCurrentIndex(igreja->findData(v.toInt())); }});
        e.lista.append({kListas, QStringLiteral("dblcIgrejaCongrega_Visible"), [igreja] { return booleano(!igreja->isHidden()); },
                        [igreja](const QString &v) { igreja->setVisible(FiltrosSalvos::LeBooleano(v, !igreja->isHidden())); }});
    }
    if (a.periodo)
        e.marca(kCaixas, QStringLiteral("chkFiltraPeriodo"), a.periodo);
    if (a.inicio)
        e.data(QStringLiteral("dtpckDataInicial"), a.inicio);
    if (a.fim)
        e.data(QStringLiteral("dtpckDataFinal"), a.fim);
    return e.lista;
}

} // namespace

bool FiltrosSalvos::LeBooleano(const QString &texto, bool padrao)
{
    // Case and outer blanks do not matter; an empty or unknown word gives the caller's fallback.
    const QString t = texto.trimmed().toUpper();
    if (t == QLatin1String("TRUE") || t == QLatin1String("YES") || t == QLatin1String("Y") || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("FALSE") || t == QLatin1String("NO") || t == QLatin1String("N") || t == QLatin1String("0"))
        return false;
    return padrao;
}

QString FiltrosSalvos::TextoDaData(const QDateTime &data)
{
    return data.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime FiltrosSalvos::LeData(const QString &texto, const QDateTime &padrao)
{
    const QString t = texto.trimmed();
    // The whole text must match a format: "2024-03-05" fails the first, fits the second and gets
    // midnight as its time. The first format is the one TextoDaData writes, so it must stay in the
    // list.
    for (const char *formato : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd", "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(formato));
        if (d.isValid())
            return d;
    }
    return padrao;
}

bool FiltrosSalvos::Salva(const Alvo &alvo, QString *erro) const
{
    // What the file holds now, in its order, with the new values over it.
    const IniFile ini(m_arquivo);
    QStringList secoes = ini.ReadSections();
    // Keys are kept in their own spelling and order under the lower-case section name, while the
    // values are found through id.
    QHash<QString, QStringList> chaves;
    QHash<QString, QString> valores;
    // Ignoring case lets a new value replace a key spelt differently instead of adding a second
    // line. The line break cannot occur in a name, so "a" with "bc" and "ab" with "c" stay apart.
    const auto id = [](const QString &secao, const QString &chave) { return secao.toLower() + QLatin1Char('\n') + chave.toLower(); };
    for (const QString &secao : secoes)
        for (const QString &chave : ini.ReadSection(secao)) {
            chaves[secao.toLower()] << chave;
            valores.insert(id(secao, chave), ini.ReadString(secao, chave, QString()));
        }
    for (const Entrada &e : entradas(alvo, true)) {
        // A skipped entry keeps whatever value the file already had. The keyless one must be
        // passed over before le is called, as its le is empty and calling it would throw.
        if (e.chave.isEmpty() || !e.escreve())
            continue;
        const QString k = id(e.secao, e.chave);
        // A new key goes to the end of its section. The section is looked up before chaves[...]
        // below creates it, or it would never be added to secoes.
        if (!valores.contains(k)) {
            if (!chaves.contains(e.secao.toLower()))
                secoes << e.secao;
            chaves[e.secao.toLower()] << e.chave;
        }
        valores.insert(k, e.le());
    }
    // A value with blanks at its ends keeps them inside quotes, as the reader strips one pair.
    const auto guardado = [](const QString &v) {
        // A value that begins with a quote is wrapped as well, so the reader strips the added pair
        // and not its own.
        return v != v.trimmed() || v.startsWith(QLatin1Char('"')) ? QLatin1Char('"') + v + QLatin1Char('"') : v;
    };
    QString texto;
    for (const QString &secao : secoes) {
        texto += QLatin1Char('[') + secao + QStringLiteral("]\r\n");
        for (const QString &chave : chaves.value(secao.toLower()))
            texto += chave + QLatin1Char('=') + guardado(valores.value(id(secao, chave))) + QStringLiteral("\r\n");
        texto += QStringLiteral("\r\n");
    }
    AtomicFileWriter escrita(m_arquivo);
    // Commit runs only after a successful Write, and both must succeed for the save to count.
    if (escrita.Write(texto.toUtf8()) && escrita.Commit())
        return true;
    if (erro)
        *erro = escrita.ErrorString();
    return false;
}

void FiltrosSalvos::Recupera(const Alvo &alvo) const
{
    const IniFile ini(m_arquivo);
    // With no file yet, the controls keep their present state.
    if (!ini.exists())
        return;
    for (const Entrada &e : entradas(alvo, false)) {
        // The step without a key runs at its place in the list, after the boxes it reads and
        // before the value that needs its result.
        if (e.chave.isEmpty()) {
            e.poe(QString());
            continue;
        }
        // The condition is asked now, after earlier entries have acted; a key missing from the
        // file leaves its control untouched.
        if (e.restaura() && ini.ValueExists(e.secao, e.chave))
            e.poe(ini.ReadString(e.secao, e.chave, QString()));
    }
}
