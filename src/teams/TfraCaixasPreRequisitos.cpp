/*
 * Shows the prerequisite fields of a class group in tick boxes, number boxes and lists, and writes
 * each change by the user straight into the team record. marca, numero and lista build a widget
 * and enter it with its field name in one of three hashes, which Mostra and habilita later walk. A
 * change goes to muda, which writes every field that CascataPreRequisitos returns and calls Mostra
 * to read the record back. Mostra ends in habilita, which opens or closes each box.
 */
#include "teams/TfraCaixasPreRequisitos.h"

#include "core/db/JetConnection.h"
#include "teams/AcaoSegura.h"
#include "teams/CascataPreRequisitos.h"
#include "teams/dtmEquipes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString kSexo = QStringLiteral("PreRequisitosSexo");

} // namespace

TfraCaixasPreRequisitos::TfraCaixasPreRequisitos(TdmEquipes &dm, JetConnection &db, MessageService &messages, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_db(db), m_messages(messages)
{
    setObjectName(QStringLiteral("fraCaixasPreRequisitos"));
    auto *g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(marca(QStringLiteral("Tempo mínimo de batismo:"), QStringLiteral("PreRequisitosBatizado")), 0, 0);
    g->addWidget(numero(QStringLiteral("PreRequisitosBatizadoTempo")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("meses"), this), 0, 2);
    g->addWidget(marca(QStringLiteral("Ser membro"), QStringLiteral("PreRequisitosSerMembro")), 1, 0);
    g->addWidget(marca(QStringLiteral("há mais de "), QStringLiteral("PreRequisitosMembroHaMaisDe")), 1, 1);
    g->addWidget(numero(QStringLiteral("PreRequisitosMembroTempo")), 1, 2);
    g->addWidget(new QLabel(QStringLiteral("meses"), this), 1, 3);
    g->addWidget(marca(QStringLiteral("Nº máximo de alunos:"), QStringLiteral("PreRequisitosNumMax")), 2, 0);
    g->addWidget(numero(QStringLiteral("PreRequisitosNumMaxNum")), 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Estado civil"), this), 3, 0);
    g->addWidget(lista(QStringLiteral("PreRequisitosEstCivil")), 3, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Faixa etária"), this), 4, 0);
    g->addWidget(lista(QStringLiteral("PreRequisitosFaixaEtaria")), 4, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral(" Sexo "), this), 5, 0);
    QComboBox *sexo = lista(kSexo);
    // These three entries are fixed; the codes are the texts kept in the field, and Mostra also
    // uses "FM" when the field is empty.
    sexo->addItem(QStringLiteral("Ambos"), QStringLiteral("FM"));
    sexo->addItem(QStringLiteral("Feminino"), QStringLiteral("F"));
    sexo->addItem(QStringLiteral("Masculino"), QStringLiteral("M"));
    g->addWidget(sexo, 5, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Fazer parte da equipe"), this), 6, 0);
    g->addWidget(lista(QStringLiteral("PreRequisitosEquipe")), 6, 1, 1, 2);
    g->addWidget(marca(QStringLiteral("Ou equipes filhas"), QStringLiteral("PreRequisitosEquipeFilha")), 6, 3);
    g->setColumnStretch(1, 1);
    // Entering or leaving editing changes which boxes are open, so a change of the dataset's state
    // shows the record again.
    connect(&m_dm.cdsEquipes(), &JetDataset::stateChanged, this, [this] { Mostra(); });
}

QCheckBox *TfraCaixasPreRequisitos::marca(const QString &caption, const QString &campo)
{
    auto *c = new QCheckBox(caption, this);
    c->setObjectName(QStringLiteral("dbchk") + campo);
    m_marcas.insert(c, campo);
    // clicked comes from the user's action and not from setChecked, so Mostra can fill the box
    // without writing to the record.
    connect(c, &QCheckBox::clicked, this, [this, campo](bool marcada) {
        muda(campo, marcada ? QStringLiteral("S") : QStringLiteral("N"));
    });
    return c;
}

QLineEdit *TfraCaixasPreRequisitos::numero(const QString &campo)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(QStringLiteral("dbedt") + campo);
    e->setValidator(new QIntValidator(0, 100000, e));
    e->setMaximumWidth(80);
    m_numeros.insert(e, campo);
    // textEdited stays silent on setText, so the refill in Mostra does not come back here. It
    // fires at each keystroke: typing 12 writes 1 and then 12, and an emptied box writes null
    // instead of 0.
    connect(e, &QLineEdit::textEdited, this, [this, campo](const QString &t) {
        muda(campo, t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed().toInt()));
    });
    return e;
}

QComboBox *TfraCaixasPreRequisitos::lista(const QString &campo)
{
    auto *c = new QComboBox(this);
    c->setObjectName(QStringLiteral("dblc") + campo);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(12);
    m_listas.insert(c, campo);
    // activated reports a choice by the user and not the setCurrentIndex of Mostra. The blank
    // entry carries no data, so choosing it writes null.
    connect(c, &QComboBox::activated, this, [this, c, campo] {
        const QVariant valor = c->currentData();
        muda(campo, valor.isValid() && !valor.toString().isEmpty() ? valor : QVariant());
    });
    return c;
}

// A box changed while the record is edited: the record takes it and what it
// closes; the boxes show the record again.
void TfraCaixasPreRequisitos::muda(const QString &campo, const QVariant &valor)
{
    // Outside editing nothing is written; Mostra puts the box back to the value in the record.
    if (m_carregando || !m_dm.EmEdicao()) {
        Mostra();
        return;
    }
    const QVariantMap campos = CascataPreRequisitos::Ao(campo, valor);
    for (auto it = campos.cbegin(); it != campos.cend(); ++it)
        m_dm.SetCampo(it.key(), it.value());
    Mostra();
}

bool TfraCaixasPreRequisitos::turma() const
{
    // Without a record, or with a team of another type than "U", Mostra blanks the boxes and
    // habilita closes them.
    return m_dm.TemRegistro() && m_dm.Texto(QStringLiteral("TipoEquipe")) == QLatin1String("U");
}

void TfraCaixasPreRequisitos::Mostra()
{
    // While this flag stands, muda writes nothing to the record. It is lowered only after the last
    // list has its entry.
    m_carregando = true;
    const bool registro = turma();
    const auto preenche = [this, registro](const char *campo, const QString &sql) {
        // The list is found by the object name that lista gave it, the prefix plus the field name,
        // so both places must keep the same prefix.
        QComboBox *c = findChild<QComboBox *>(QStringLiteral("dblc") + QLatin1String(campo));
        c->clear();
        // The blank entry comes first, so index 0 means no choice in the lists read from tables.
        c->addItem(QString());
        if (!registro)
            return;
        const JetRecordset rs = m_db.Query(sql);
        for (int i = 0; i < rs.RecordCount(); ++i)
            c->addItem(rs.text(i, 1), rs.value(i, 0).toInt());
    };
    // The lists must be filled before the loop over m_listas below, which looks up the record's
    // codes in them. The sex list is left out because its entries never change.
    AcaoSegura::Roda(m_messages, [&] {
        preenche("PreRequisitosEstCivil", QStringLiteral("SELECT Codigo, Nome FROM EstadosCivis ORDER BY Nome"));
        preenche("PreRequisitosFaixaEtaria", QStringLiteral("SELECT Codigo, Nome FROM FaixasEtarias ORDER BY IdadeInic"));
        preenche("PreRequisitosEquipe", QStringLiteral("SELECT Codigo, Nome FROM Equipes WHERE Ativa = 'S' ORDER BY Nome"));
    });
    for (auto it = m_marcas.cbegin(); it != m_marcas.cend(); ++it)
        it.key()->setChecked(registro && m_dm.Texto(it.value()) == QLatin1String("S"));
    for (auto it = m_numeros.cbegin(); it != m_numeros.cend(); ++it)
        it.key()->setText(registro ? m_dm.Texto(it.value()) : QString());
    for (auto it = m_listas.cbegin(); it != m_listas.cend(); ++it) {
        // The table lists hold their codes as int, so the field's text is converted before the
        // search: "7" looks for 7. A code not found gives -1, which max turns into entry 0, the
        // blank one, or "Ambos" in the sex list.
        const QString valor = registro ? m_dm.Texto(it.value()) : QString();
        const int i = it.value() == kSexo ? it.key()->findData(valor.isEmpty() ? QStringLiteral("FM") : valor)
                                          : it.key()->findData(valor.toInt());
        it.key()->setCurrentIndex(std::max(0, i));
    }
    m_carregando = false;
    habilita();
}

void TfraCaixasPreRequisitos::habilita()
{
    // A box opens only when the team is a class group, its record is being edited and the rule for
    // its field allows it. The rule reads fields through texto, so values must already be in the
    // record; muda writes first and then calls Mostra for this reason.
    const bool registro = turma(), editavel = registro && m_dm.EmEdicao();
    const auto texto = [this, registro](const QString &campo) { return registro ? m_dm.Texto(campo) : QString(); };
    const auto abre = [&](QWidget *w, const QString &campo) {
        w->setEnabled(editavel && CascataPreRequisitos::Habilitado(campo, texto));
    };
    for (auto it = m_marcas.cbegin(); it != m_marcas.cend(); ++it)
        abre(it.key(), it.value());
    for (auto it = m_numeros.cbegin(); it != m_numeros.cend(); ++it)
        abre(it.key(), it.value());
    for (auto it = m_listas.cbegin(); it != m_listas.cend(); ++it)
        abre(it.key(), it.value());
}
