// The stored settings of a user control: named values that a form keeps for
// each instance, read when the control is created and written when it is
// saved. Keys match without regard to case.
#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <map>
#include <utility>

namespace vantorel {

class PropertyBag {
public:
    PropertyBag() = default;
    // A control's settings in one line, written in the order given:
    //     dial.readProperties({{"Caption", "North"}, {"PointerWidth", 4}});
    PropertyBag(std::initializer_list<std::pair<QString, QVariant>> settings);

    // The stored value, or fallback when there is none.
    QVariant read(const QString &key, const QVariant &fallback) const;
    void write(const QString &key, const QVariant &value);
    bool contains(const QString &key) const;
    bool isEmpty() const { return m_values.empty(); }
    // Keys in their first spelling, for inspection.
    QStringList keys() const;

private:
    struct Entry {
        QString key;
        QVariant value;
    };
    std::map<QString, Entry> m_values; // by case-folded key
};

// A control that keeps stored settings. Reading goes through the control's
// setters in the control's own order; a setting that cannot be read does not
// stop the others. Writing always writes every setting.
class StoredSettings {
public:
    virtual ~StoredSettings() = default;
    virtual void readProperties(const PropertyBag &bag) = 0;
    virtual void writeProperties(PropertyBag &bag) const = 0;

    // Whether a setting changed since the settings were last read or written.
    bool settingsChanged() const { return m_changed; }
    void clearSettingsChanged() { m_changed = false; }

protected:
    void markSettingChanged() { m_changed = true; }

private:
    bool m_changed = false;
};

} // namespace vantorel
