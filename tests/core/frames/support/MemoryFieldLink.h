/*
 * Implements the link over plain public members, so that a test can set its state by hand and
 * count in writes how often a value was stored through it.
 */
#pragma once

#include "core/frames/DataFieldLink.h"

// A field held in memory, for the frames' tests.
class MemoryFieldLink : public DataFieldLink
{
    Q_OBJECT

public:
    bool IsOpen() const override { return open; }
    bool IsEditing() const override { return editing; }
    QVariant Value() const override { return value; }
    void SetValue(const QVariant &v) override
    {
        value = v;
        ++writes;
        emit ValueChanged();
    }
    void setEditing(bool on)
    {
        editing = on;
        emit StateChanged();
    }
    // Replaces the value and signals it like SetValue, but leaves the count of writes alone.
    void load(const QVariant &v)
    {
        value = v;
        emit ValueChanged();
    }

    bool open = true;
    bool editing = false;
    QVariant value;
    int writes = 0;
};
