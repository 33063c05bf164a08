#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>
#include <vector>

// One trace line read back as JSON; an empty object if it is not valid JSON.
inline QJsonObject traceObject(const std::string& line) {
    QJsonParseError error;
    const auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    return error.error == QJsonParseError::NoError ? doc.object() : QJsonObject();
}

// One number field of every line.
inline std::vector<int> fieldOfEach(const std::vector<std::string>& lines, const char* key) {
    std::vector<int> values;
    for (const auto& line : lines) values.push_back(traceObject(line).value(key).toInt(-99999));
    return values;
}
