#pragma once
// The serialised fields of one type: a name, and how to read and write the field on an instance.
// Components and plain records fill one in their `reflect` function:
//
//   static void reflect(FieldTable<Lamp>& t) { t.field("onSprite", &Lamp::onSprite).field("delay",
//   &Lamp::delay); }
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/FieldIO.h"

namespace eng {

template <class T>
class FieldTable {
public:
    // True when T lists its fields in `static void reflect(FieldTable<T>&)`, public or private.
    static constexpr bool kReflected = requires(FieldTable<T> & t) { T::reflect(t); };

    struct Field {
        std::string name;
        std::function<bool(T&, const Json&, BuildContext&)> read;
        std::function<Json(const T&, WriteContext&)> write;
    };

    template <class Owner, class F>
    FieldTable& field(std::string name, F Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        fields_.push_back(
            {std::move(name),
             [member](T& self, const Json& j, BuildContext& ctx) {
                 return FieldIO<F>::read(j, self.*member, ctx);
             },
             [member](const T& self, WriteContext& w) { return FieldIO<F>::write(self.*member, w); }});
        return *this;
    }

    // A field reached through accessors, for state that is not a plain member.
    template <class F>
    FieldTable& property(std::string name, std::function<F(const T&)> get, std::function<void(T&, F)> set) {
        fields_.push_back(
            {std::move(name),
             [set](T& self, const Json& j, BuildContext& ctx) {
                 F value{};
                 if (!FieldIO<F>::read(j, value, ctx)) return false;
                 set(self, std::move(value));
                 return true;
             },
             [get](const T& self, WriteContext& w) { return FieldIO<F>::write(get(self), w); }});
        return *this;
    }

    const std::vector<Field>& fields() const { return fields_; }
    const Field* find(const std::string& name) const {
        for (const auto& f : fields_)
            if (f.name == name) return &f;
        return nullptr;
    }

    // The table of a reflected type, built once.
    static const FieldTable& of() {
        static const FieldTable table = [] {
            FieldTable t;
            T::reflect(t);
            return t;
        }();
        return table;
    }

private:
    std::vector<Field> fields_;
};

template <class T>
bool FieldIO<T, std::enable_if_t<detail::Reflected<T>>>::read(const Json& j, T& out, BuildContext& ctx) {
    if (!j.is_object()) return ctx.fail("expected a record, got " + detail::typeNameOf(j));
    const auto& table = FieldTable<T>::of();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto* field = table.find(it.key());
        if (!field) return ctx.fail("unknown field '" + it.key() + "'");
        if (!field->read(out, it.value(), ctx)) return false;
    }
    return true;
}

template <class T>
Json FieldIO<T, std::enable_if_t<detail::Reflected<T>>>::write(const T& v, WriteContext& w) {
    Json o = Json::object();
    for (const auto& f : FieldTable<T>::of().fields()) o[f.name] = f.write(v, w);
    return o;
}

}  // namespace eng
