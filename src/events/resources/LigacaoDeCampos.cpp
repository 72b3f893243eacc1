/*
 * Creates the input boxes of a record page and keeps them in step with the record through two
 * callbacks, one that reads a field and one that writes it. Each creation method connects the
 * box's change signal to grava and registers the box with its field in m_campos, which Mostra,
 * Habilita and Foca then walk. Mostra raises m_carregando while it fills the boxes and grava drops
 * writes meanwhile, so loading a record does not count as editing it. The hashes hold bare
 * pointers and no entry is ever taken out, so a box must live as long as the binder is used.
 */
#include "events/resources/LigacaoDeCampos.h"

#include "core/db/StoredDate.h"
#include "core/frames/CaixaDePessoa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

LigacaoDeCampos::LigacaoDeCampos(Le le, Grava grava, QObject *parent)
    : QObject(parent), m_le(std::move(le)), m_grava(std::move(grava))
{
}

void LigacaoDeCampos::liga(QWidget *caixa, const QString &campo)
{
    m_campos.insert(caixa, campo);
}

// Several boxes signal a change even when code fills them (memo, date, check box, suggestions);
// without the m_carregando test Mostra would write the values it has just read back into the
// record.
void LigacaoDeCampos::grava(const QString &campo, const QVariant &valor)
{
    if (!m_carregando)
        m_grava(campo, valor);
}

QLineEdit *LigacaoDeCampos::Texto(QWidget *pai, const QString &nome, const QString &campo, int maximo)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    // Zero leaves Qt's own length limit in place.
    if (maximo > 0)
        e->setMaxLength(maximo);
    connect(e, &QLineEdit::textEdited, this, [this, campo](const QString &t) { grava(campo, t); });
    liga(e, campo);
    return e;
}

QLineEdit *LigacaoDeCampos::Reais(QWidget *pai, const QString &nome, const QString &campo)
{
    QLineEdit *e = Texto(pai, nome, campo);
    // Membership in m_reais affects display alone: Mostra formats the number, while typing still
    // goes through the connection made by Texto.
    m_reais.insert(e);
    return e;
}

QPlainTextEdit *LigacaoDeCampos::Memo(QWidget *pai, const QString &nome, const QString &campo)
{
    auto *e = new QPlainTextEdit(pai);
    e->setObjectName(nome);
    connect(e, &QPlainTextEdit::textChanged, this, [this, e, campo] { grava(campo, e->toPlainText()); });
    liga(e, campo);
    return e;
}

QDateTimeEdit *LigacaoDeCampos::DataHora(QWidget *pai, const QString &nome, const QString &campo)
{
    auto *d = new QDateTimeEdit(pai);
    d->setObjectName(nome);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    d->setCalendarPopup(true);
    // With the box in UTC no daylight-saving change can shift or skip an hour the user picks.
    d->setTimeSpec(Qt::UTC);
    // An empty date shows as a blank box, not as the earliest date there is.
    d->setSpecialValueText(QStringLiteral(" "));
    connect(d, &QDateTimeEdit::dateTimeChanged, this,
            [this, campo](const QDateTime &v) { grava(campo, StoredDate::wallClock(v)); });
    liga(d, campo);
    return d;
}

QCheckBox *LigacaoDeCampos::Marca(QWidget *pai, const QString &nome, const QString &legenda, const QString &campo)
{
    auto *c = new QCheckBox(legenda, pai);
    c->setObjectName(nome);
    connect(c, &QCheckBox::toggled, this,
            [this, campo](bool v) { grava(campo, v ? QStringLiteral("S") : QStringLiteral("N")); });
    liga(c, campo);
    return c;
}

QComboBox *LigacaoDeCampos::Lista(QWidget *pai, const QString &nome, const QString &campo,
                                  std::function<QVector<Opcao>()> opcoes)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(nome);
    // activated comes from the user's choice, not from Mostra refilling the list. The empty first
    // entry carries a null QVariant, so choosing it empties the field.
    connect(c, &QComboBox::activated, this, [this, c, campo](int i) { grava(campo, c->itemData(i)); });
    m_opcoes.insert(c, std::move(opcoes));
    liga(c, campo);
    return c;
}

CaixaDePessoa *LigacaoDeCampos::ListaDePessoas(QWidget *pai, const QString &nome, const QString &campo,
                                              std::function<QVector<ItemDeLista>()> pessoas,
                                              std::function<QString(int)> nomeDe)
{
    auto *c = new CaixaDePessoa(std::move(pessoas), std::move(nomeDe), pai);
    c->setObjectName(nome);
    connect(c, &QComboBox::activated, this, [this, c, campo](int i) { grava(campo, c->itemData(i)); });
    liga(c, campo);
    return c;
}

QComboBox *LigacaoDeCampos::Sugestoes(QWidget *pai, const QString &nome, const QString &campo,
                                      std::function<QStringList()> textos)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(nome);
    // Mostra tells this kind of box from a Lista by isEditable, and looks for its entries in
    // m_sugestoes accordingly. A Lista box made editable later would find no function there, and
    // the call would throw.
    c->setEditable(true);
    m_sugestoes.insert(c, std::move(textos));
    connect(c, &QComboBox::currentTextChanged, this, [this, campo](const QString &t) { grava(campo, t); });
    liga(c, campo);
    return c;
}

void LigacaoDeCampos::ApagaComDelete(QWidget *caixa)
{
    caixa->installEventFilter(this);
}

// Takes the Delete key over from a registered box that may be changed. A read-only date box still
// counts as enabled, hence its separate test.
bool LigacaoDeCampos::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *caixa = qobject_cast<QWidget *>(objeto);
    auto *data = qobject_cast<QDateTimeEdit *>(objeto);
    const bool apaga = evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Delete
        && caixa && caixa->isEnabled() && !(data && data->isReadOnly()) && m_campos.contains(caixa);
    if (!apaga)
        return QObject::eventFilter(objeto, evento);
    grava(m_campos.value(caixa), QVariant());
    // The box is not cleared directly: reloading from the record makes it show the emptied field.
    // Returning true then keeps the key from reaching the box.
    Mostra();
    return true;
}

void LigacaoDeCampos::Mostra()
{
    m_carregando = true;
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        const QVariant v = m_le(it.value());
        if (auto *e = qobject_cast<QLineEdit *>(it.key())) {
            static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
            // Text is left as it stands, so an amount still being typed, such as "1500", is not
            // reformatted; a numeric 1500 in a Reais box shows as "1.500,00".
            const bool numero = v.typeId() != QMetaType::QString && v.canConvert<double>() && !v.isNull();
            e->setText(m_reais.contains(e) && numero ? brasil.toString(v.toDouble(), 'f', 2) : v.toString());
        } else if (auto *m = qobject_cast<QPlainTextEdit *>(it.key())) {
            m->setPlainText(v.toString());
        } else if (auto *d = qobject_cast<QDateTimeEdit *>(it.key())) {
            const QDateTime valor = StoredDate::wallClock(v);
            // The special blank text appears when the box stands at its minimum, so an invalid
            // date is shown by moving it there.
            d->setDateTime(valor.isValid() ? valor : d->minimumDateTime());
        } else if (auto *c = qobject_cast<QCheckBox *>(it.key())) {
            c->setChecked(v.toString() == QLatin1String("S"));
        } else if (auto *p = qobject_cast<CaixaDePessoa *>(it.key())) {
            // CaixaDePessoa is itself a QComboBox, so this branch must come before the general
            // one, which would find no options for it in m_opcoes.
            p->Esquece();
            p->SetCodigo(v);
        } else if (auto *l = qobject_cast<QComboBox *>(it.key())) {
            if (l->isEditable()) {
                l->clear();
                l->addItems(m_sugestoes.value(l)());
                // Set after addItems, because filling an empty combo selects its first entry; the
                // field's own text, listed or not, has to replace that.
                l->setCurrentText(v.toString());
                continue;
            }
            l->clear();
            l->addItem(QString(), QVariant());
            for (const Opcao &o : m_opcoes.value(l)())
                l->addItem(o.texto, o.valor);
            // findData gives -1 for a code missing from the options, and qMax turns it into 0, the
            // empty entry. The field itself keeps its code, as nothing is written while loading.
            l->setCurrentIndex(v.isNull() ? 0 : qMax(0, l->findData(v)));
        }
    }
    m_carregando = false;
}

// Text and date boxes turn read-only, so their content can still be selected and copied; check
// boxes and combos have no such mode and are disabled. It resets each registered box, so a page
// with stricter rules must apply them afterwards.
void LigacaoDeCampos::Habilita(bool editando)
{
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        if (auto *e = qobject_cast<QLineEdit *>(it.key()))
            e->setReadOnly(!editando);
        else if (auto *m = qobject_cast<QPlainTextEdit *>(it.key()))
            m->setReadOnly(!editando);
        else if (auto *d = qobject_cast<QDateTimeEdit *>(it.key()))
            d->setReadOnly(!editando);
        else
            it.key()->setEnabled(editando);
    }
}

void LigacaoDeCampos::Foca(const QString &campo)
{
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it)
        if (it.value() == campo)
            it.key()->setFocus();
}
