/*
 * Implements the editable record with two snapshots of the dataset's field values: one taken when
 * an edit starts, for Modified, and one taken at Post, for Retoma. Append or Edit must therefore
 * come before Modified, and Post before Retoma.
 */
#include "mainwindow/recordstate/JetDatasetRecord.h"

#include "core/db/DbReconcileError.h"
#include "core/db/JetDataset.h"

JetDatasetRecord::JetDatasetRecord(JetDataset &dataset, QString campoCodigo, QString campoNome,
                                   CriaNoFn criaNo)
    : m_dataset(dataset), m_campoCodigo(std::move(campoCodigo)), m_campoNome(std::move(campoNome)),
      m_criaNo(std::move(criaNo))
{
}

// Values follow the order of fields(), so two snapshots compare position by position and Retoma
// can write them back by index.
QVariantList JetDatasetRecord::valores() const
{
    QVariantList v;
    for (const QString &campo : m_dataset.fields())
        v << m_dataset.FieldValue(campo);
    return v;
}

void JetDatasetRecord::Append()
{
    m_dataset.Insert();
    // Taken after Insert, so values already in the new row do not count as typed.
    m_inicio = valores();
    m_inserindo = true;
}

void JetDatasetRecord::Edit()
{
    m_dataset.Edit();
    m_inicio = valores();
    m_inserindo = false;
}

// Compares values, not keystrokes: a name changed from Natal to Páscoa and back to Natal is
// unmodified.
bool JetDatasetRecord::Modified() const
{
    return valores() != m_inicio;
}

void JetDatasetRecord::Valida()
{
    if (m_valida)
        m_valida();
}

void JetDatasetRecord::Post()
{
    // Copied before posting because CancelUpdates in Retoma drops the posted change.
    m_digitado = valores();
    m_dataset.Post();
}

void JetDatasetRecord::Cancel() { m_dataset.Cancel(); }

void JetDatasetRecord::Delete() { m_dataset.Delete(); }

bool JetDatasetRecord::HasPendingChanges() const { return m_dataset.ChangeCount() > 0; }

EditableRecord::ApplyResult JetDatasetRecord::ApplyUpdates()
{
    try {
        m_dataset.ApplyUpdates();
    } catch (const DbReconcileError &) {
        // Other exceptions pass through to the caller.
        return ApplyResult::Conflict;
    }
    return ApplyResult::Ok;
}

void JetDatasetRecord::CancelUpdates() { m_dataset.CancelUpdates(); }

// m_inicio is not retaken, so Modified still compares with the row as the edit first began.
void JetDatasetRecord::Retoma()
{
    m_dataset.CancelUpdates();
    if (m_inserindo)
        m_dataset.Insert();
    else
        m_dataset.Edit();
    const QStringList &campos = m_dataset.fields();
    for (int i = 0; i < campos.size() && i < m_digitado.size(); ++i)
        m_dataset.SetFieldValue(campos.at(i), m_digitado.at(i));
}

bool JetDatasetRecord::Reabre(int codigo)
{
    m_dataset.Refresh();
    return m_dataset.Locate(m_campoCodigo, codigo);
}

int JetDatasetRecord::Codigo() const
{
    return m_dataset.FieldValue(m_campoCodigo).toInt();
}

QString JetDatasetRecord::Nome() const
{
    return m_dataset.FieldValue(m_campoNome).toString();
}

std::unique_ptr<TBasicNode> JetDatasetRecord::CriaNo(int codigo, const QString &nome) const
{
    return m_criaNo(codigo, nome);
}
