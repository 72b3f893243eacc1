#pragma once

#include "mainwindow/nodes/TBasicNode.h"

#include <QString>

#include <memory>

// The record of one entity as its data module edits it: an edit buffer over
// the current row, posted into a pending change and applied to the database.
// Each entity's data module implements it over its own datasets.
class EditableRecord
{
public:
    enum class ApplyResult {
        Ok,
        // Another station changed or deleted the row first.
        Conflict,
    };

    virtual ~EditableRecord() = default;

    // Starts a new record with its defaults filled in.
    virtual void Append() = 0;
    virtual void Edit() = 0;
    // Whether the edit buffer differs from the row it started from.
    virtual bool Modified() const = 0;
    // The save action's checks; may end the command silently after its own
    // message (SilentAbort), leaving the buffer in edit.
    virtual void Valida() = 0;
    virtual void Post() = 0;
    virtual void Cancel() = 0;
    // Marks the current row deleted, as a pending change.
    virtual void Delete() = 0;
    virtual bool HasPendingChanges() const = 0;
    // Writes the pending changes; a database failure throws DbError.
    virtual ApplyResult ApplyUpdates() = 0;
    virtual void CancelUpdates() = 0;
    // After a failed apply: drops the pending change and puts what was typed
    // back into the edit buffer, so that the user can correct it and save again.
    virtual void Retoma() = 0;
    // Reads the rows again and positions on the record with that code.
    virtual bool Reabre(int codigo) = 0;

    // The current record: its code (after an insertion, the code the insert
    // gave it), its name and the caption of its node.
    virtual int Codigo() const = 0;
    virtual QString Nome() const = 0;
    virtual QString Legenda() const { return Nome(); }
    // A node-data object of the entity's kind for this code and name.
    virtual std::unique_ptr<TBasicNode> CriaNo(int codigo, const QString &nome) const = 0;
    // Brings a node's own fields in line with the saved record.
    virtual void AtualizaNo(TBasicNode &node) const
    {
        node.SetCodigo(Codigo());
        node.SetNome(Nome());
    }
};
