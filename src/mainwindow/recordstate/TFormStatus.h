#pragma once

#include <QtGlobal>

// The editing state of the main window: one record at a time is inserted,
// changed or deleted, and nothing else moves meanwhile.
enum TFormStatus : quint8 {
    stNavegando = 0,        // browsing; nothing is being edited
    stIncluindo = 1,        // a new record is being inserted; its provisional node is selected
    stCriandoNo = 2,        // a provisional node is being created and selected
    stAlterando = 3,        // an existing record is being changed
    stExcluindo = 4,        // a record is being deleted
    stCarregandoAgenda = 5, // the events-in-period tree is being built
    stIncluindoItem = 6,    // a sub-record of the current page is being included
    stAlterandoItem = 7,    // a sub-record is being changed
    stExcluindoItem = 8,    // a sub-record is being deleted
};

// The states of a dataset that editing data sources report.
enum class DataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey };
