// On Android the two plugins the game calls by name are Java classes (android/app/src/main/java/
// com/cellbreak/plugins): this file registers a plugin for each that forwards the game's calls over
// JNI to the class's single object (its static instance()), replacing the desktop's own plugins.
// Every argument is a String; a method the class lacks is reported, not thrown.
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_system.h>

#include "engine/Debug.h"
#include "engine/platform/ExitDialogPlugin.h"
#include "engine/platform/MailPlugin.h"
#include "engine/platform/NativeBridge.h"

namespace {

// Java's name for a class: "com/cellbreak/plugins/ExitDialog".
std::string JniName(std::string dotted) {
    for (char& c : dotted)
        if (c == '.') c = '/';
    return dotted;
}

bool ClearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

class JavaPlugin final : public engine::NativePlugin {
public:
    explicit JavaPlugin(std::string className) : className_(std::move(className)) {}
    ~JavaPlugin() override {
        if (auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv()); env && object_) env->DeleteGlobalRef(object_);
    }

    bool Call(std::string_view method, const std::vector<std::string>& args) override {
        auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
        if (!env || !Instance(env)) return false;
        std::string signature = "(";
        for (std::size_t i = 0; i < args.size(); ++i) signature += "Ljava/lang/String;";
        signature += ")V";
        jclass cls = env->GetObjectClass(object_);
        jmethodID id = env->GetMethodID(cls, std::string(method).c_str(), signature.c_str());
        if (ClearException(env) || !id) {
            env->DeleteLocalRef(cls);
            return false;
        }
        std::vector<jvalue> values(args.size());
        for (std::size_t i = 0; i < args.size(); ++i) values[i].l = env->NewStringUTF(args[i].c_str());
        env->CallVoidMethodA(object_, id, values.data());
        if (ClearException(env)) engine::Debug::LogError(className_ + "." + std::string(method) + " failed in Java");
        for (jvalue& v : values) env->DeleteLocalRef(v.l);
        env->DeleteLocalRef(cls);
        return true;
    }

private:
    // The class's object, through the activity's class loader (the game's thread has only the
    // system's).
    jobject Instance(JNIEnv* env) {
        if (object_) return object_;
        auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
        if (!activity) return nullptr;
        jclass activityClass = env->GetObjectClass(activity);
        jmethodID getLoader = env->GetMethodID(activityClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
        jobject loader = env->CallObjectMethod(activity, getLoader);
        jclass loaderClass = env->FindClass("java/lang/ClassLoader");
        jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        jstring name = env->NewStringUTF(className_.c_str());
        auto cls = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
        if (!ClearException(env) && cls) {
            const std::string signature = "()L" + JniName(className_) + ";";
            jmethodID instance = env->GetStaticMethodID(cls, "instance", signature.c_str());
            if (!ClearException(env) && instance) {
                jobject local = env->CallStaticObjectMethod(cls, instance);
                if (!ClearException(env) && local) object_ = env->NewGlobalRef(local);
                env->DeleteLocalRef(local);
            }
            env->DeleteLocalRef(cls);
        }
        if (!object_) engine::Debug::LogError("No Java class " + className_ + " with a static instance()");
        env->DeleteLocalRef(name);
        env->DeleteLocalRef(loaderClass);
        env->DeleteLocalRef(loader);
        env->DeleteLocalRef(activityClass);
        env->DeleteLocalRef(activity);
        return object_;
    }

    std::string className_;
    jobject object_ = nullptr;
};

}  // namespace

// Called from main, after every static registration, so these replace the desktop's plugins of
// the same names.
void UseJavaPlugins() {
    for (const char* name : {engine::ExitDialogPlugin::kClassName, engine::MailPlugin::kClassName})
        engine::NativeBridge::Register({name, [n = std::string(name)] { return std::make_unique<JavaPlugin>(n); }});
}
